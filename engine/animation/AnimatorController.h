#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/animation/AnimationClip.h"

namespace engine {

class AnimationJsonReader;

enum class AnimatorParameterType { Bool, Int, Float, Trigger };
enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    double defaultValue = 0;  // bools and triggers as 0/1
};

struct AnimatorCondition {
    int parameter = 0;  // index into the controller's parameters
    ConditionMode mode = ConditionMode::If;
    double threshold = 0;
};

struct AnimatorTransition {
    int to = 0;  // state index in the same layer
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;                // normalized time of the source state
    float duration = 0;                // kept for authors; transitions are cuts
    bool canTransitionToSelf = false;  // any-state transitions only
};

struct AnimatorState {
    std::string name;
    std::string clipPath;  // empty for a state that plays nothing
    std::shared_ptr<const AnimationClip> clip;
    float speed = 1;
    float lengthOverride = -1;  // seconds at speed 1 for a state without a clip; < 0 = none
    std::vector<AnimatorTransition> transitions;
};

struct AnimatorLayer {
    std::string name;
    float weight = 1;
    int defaultState = 0;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> anyStateTransitions;  // checked before the current state's own
};

// An immutable state machine read from "<path>.controller.json"; shared by every animator using it.
class AnimatorController {
public:
    // Loads (once per path) a controller and its clips; throws SceneError when missing or malformed.
    static std::shared_ptr<const AnimatorController> Load(const std::string& resourcePath);
    static std::shared_ptr<const AnimatorController> LoadFile(const std::filesystem::path& file);
    static std::shared_ptr<const AnimatorController> FromJson(const nlohmann::json& json, const std::string& file);

    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
    const std::vector<AnimatorLayer>& layers() const { return layers_; }
    // -1 when there is no such parameter / state.
    int ParameterIndex(const std::string& name) const;
    int StateIndex(int layer, const std::string& stateName) const;

private:
    void ReadParameter(const AnimationJsonReader& reader, const nlohmann::json& node, const std::string& place);
    void ReadLayer(const AnimationJsonReader& reader, const nlohmann::json& node, const std::string& place);
    AnimatorTransition ReadTransition(const AnimationJsonReader& reader, const nlohmann::json& node,
                                      const std::string& place, const AnimatorLayer& layer, bool fromAnyState) const;
    AnimatorCondition ReadCondition(const AnimationJsonReader& reader, const nlohmann::json& node,
                                    const std::string& place) const;

    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimatorLayer> layers_;
    std::unordered_map<std::string, int> parameterIndex_;
};

}  // namespace engine
