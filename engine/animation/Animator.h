#pragma once
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorParameters.h"
#include "engine/animation/CurveBinding.h"
#include "engine/scene/Component.h"

namespace engine {

enum class AnimatorUpdateMode { Normal = 0, UnscaledTime = 1 };

// Plays a controller's state machine on its object: parameters drive transitions, the current state
// of each layer samples its clip onto the object and its children, and clip events call methods the
// object's components exposed. AnimatorSystem updates every active animator once a frame, after the
// components' Update; an inactive object's animator stands still.
class Animator : public Component {
public:
    // Play() with this time keeps a state that is already playing where it is.
    static constexpr float kKeepTime = -1;

    void Reflect(FieldVisitor& v) override;

    // Installs another controller (resource path) and starts its default states; "" removes it.
    void SetController(const std::string& resourcePath);
    const std::string& controllerPath() const { return controllerPath_; }
    bool hasController() const { return controller_ != nullptr; }

    void SetBool(const std::string& name, bool value) { Parameters().Set(name, value ? 1 : 0); }
    void SetInteger(const std::string& name, int value) { Parameters().Set(name, value); }
    void SetFloat(const std::string& name, float value) { Parameters().Set(name, value); }
    // A trigger stays set until a transition that waits for it fires, or until reset.
    void SetTrigger(const std::string& name) { Parameters().Set(name, 1); }
    void ResetTrigger(const std::string& name) { Parameters().Set(name, 0); }
    bool GetBool(const std::string& name) { return Parameters().Get(name) != 0; }
    int GetInteger(const std::string& name) { return static_cast<int>(Parameters().Get(name)); }
    float GetFloat(const std::string& name) { return static_cast<float>(Parameters().Get(name)); }

    // Switches `layer` to a state at once. Returns false (and changes nothing) for an unknown state.
    bool Play(const std::string& stateName, int layer = 0, float normalizedTime = kKeepTime);

    // "" when there is no controller or layer.
    std::string GetCurrentStateName(int layer = 0);
    // Seconds the current state lasts at its own speed: its clip's length divided by the state's speed.
    float GetCurrentStateLength(int layer = 0);
    // 0 at the state's start, 1 at the end of its first cycle, above 1 after.
    float GetCurrentNormalizedTime(int layer = 0);
    bool IsInState(const std::string& stateName, int layer = 0);
    int layerCount();
    float GetLayerWeight(int layer);
    void SetLayerWeight(int layer, float weight);

    float speed() const { return speed_; }
    void SetSpeed(float s) { speed_ = s; }
    AnimatorUpdateMode updateMode() const { return updateMode_; }
    void SetUpdateMode(AnimatorUpdateMode mode) { updateMode_ = mode; }
    // Unscaled animators go on while the time scale is 0 (paused panels, dialogs).
    void SetUpdateUnscaled(bool unscaled) {
        updateMode_ = unscaled ? AnimatorUpdateMode::UnscaledTime : AnimatorUpdateMode::Normal;
    }

    // Replaces, for this animator only, every state's clip named `clipName` (or, when no clip has
    // that name, the clip of the state named so) by the clip at `newClipPath`. False when nothing matched.
    bool OverrideClip(const std::string& clipName, const std::string& newClipPath);
    bool OverrideClip(const std::string& clipName, std::shared_ptr<const AnimationClip> clip);

    // Finds the curve targets again (after children were added or renamed) and restarts the default states.
    void Rebind();
    // Advances by `dt` seconds (before the animator's own speed), then applies the pose.
    void Step(float dt);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct LayerPlay {
        int state = 0;
        double time = 0;               // state seconds at speed 1 since the state began
        double checkedNormalized = 0;  // normalized time when transitions were last checked
        bool fresh = true;             // events at the start time are still due
        unsigned generation = 0;       // bumps on every state change, so events can tell
        float weight = 1;
    };

    AnimatorParameters& Parameters();
    void EnsureController();
    void Install(std::shared_ptr<const AnimatorController> controller);
    void ResolveClips();
    void RestartLayers();
    void Enter(size_t layer, int state, double normalizedTime);

    const AnimatorState& State(size_t layer) const;
    const AnimationClip* Clip(size_t layer) const;
    double StateLength(size_t layer) const;
    double ClipTime(size_t layer) const;

    void Advance(size_t layer, double dt);
    void FireEvent(const AnimationEvent& event);
    bool TryTransitions(size_t layer);
    bool TryTransition(size_t layer, const AnimatorTransition& t, bool fromAnyState);
    bool ExitTimeReached(size_t layer, const AnimatorTransition& t) const;
    void Sample(size_t layer);
    const std::vector<CurveBinding>& Bindings(const AnimationClip& clip);

    std::string controllerPath_;
    float speed_ = 1;
    AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
    bool keepStateOnDisable_ = false;

    std::shared_ptr<const AnimatorController> controller_;
    std::string loadedPath_;
    bool loadAttempted_ = false;
    AnimatorParameters parameters_;
    std::vector<LayerPlay> layers_;
    std::map<std::string, std::shared_ptr<const AnimationClip>> overrides_;
    std::vector<std::vector<const AnimationClip*>> clips_;  // per layer and state, overrides applied
    std::unordered_map<const AnimationClip*, std::vector<CurveBinding>> bindings_;
};

}  // namespace engine
