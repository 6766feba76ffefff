#pragma once
#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class AnimationJsonReader;

// What a curve writes on its target object.
enum class CurveProperty {
    LocalPosition,
    LocalPositionX,
    LocalPositionY,
    Rotation,
    Scale,
    ScaleX,
    ScaleY,
    Active,
    Field
};

// The kind of value the keyframes hold; decided by the property, or by the JSON values for reflected fields.
enum class CurveValueKind { Number, Vec2, Color, Text, Bool };

struct Keyframe {
    float t = 0;
    std::array<float, 4> v{};  // number in v[0], vector in v[0..1], colour r,g,b,a; bools as 0/1
    std::string text;          // string keys (sprite paths); colour keys written as "#RRGGBB" keep it too
};

struct AnimationCurve {
    std::string path;  // child path from the animator's object, "" = the object itself
    CurveProperty property = CurveProperty::LocalPosition;
    std::string component;  // for Field: the component kind and field name ("color", "color.a")
    std::string field;
    int channel = -1;  // 0..3 when a single channel of a colour field is keyed ("color.a" → 3)
    CurveValueKind kind = CurveValueKind::Number;
    bool constant = false;       // step interpolation; always so for text, bools and the active flag
    std::vector<Keyframe> keys;  // sorted by t
};

struct AnimationEvent {
    float t = 0;
    std::string method;
};

// An immutable clip read from "<path>.anim.json": length, loop flag, curves and events.
class AnimationClip {
public:
    // Loads (once per path) the clip at a resource path; throws SceneError when missing or malformed.
    static std::shared_ptr<const AnimationClip> Load(const std::string& resourcePath);
    static std::shared_ptr<const AnimationClip> LoadFile(const std::filesystem::path& file);
    // `name` defaults to the last part of `file` when the JSON has none.
    static std::shared_ptr<const AnimationClip> FromJson(const nlohmann::json& json, const std::string& file);

    const std::string& name() const { return name_; }
    const std::string& file() const { return file_; }  // for error messages
    float length() const { return length_; }
    bool loop() const { return loop_; }
    const std::vector<AnimationCurve>& curves() const { return curves_; }
    const std::vector<AnimationEvent>& events() const { return events_; }  // sorted by t

    // The curve's value at clip time `t` (held before the first and after the last key); text keys use KeyAt.
    static std::array<float, 4> Sample(const AnimationCurve& curve, float t);
    // Index of the last key at or before `t` (0 before the first key).
    static size_t KeyAt(const AnimationCurve& curve, float t);

private:
    void ReadCurve(const AnimationJsonReader& reader, const nlohmann::json& node, const std::string& place);
    void ReadEvent(const AnimationJsonReader& reader, const nlohmann::json& node, const std::string& place);

    std::string name_;
    std::string file_;
    float length_ = 0;
    bool loop_ = false;
    std::vector<AnimationCurve> curves_;
    std::vector<AnimationEvent> events_;
};

}  // namespace engine
