/*
 * Turns animation JSON into immutable, shared clips and evaluates their curves at a given time.
 * Loading runs from a resource path through a per-file cache to a parser that reads curves, then
 * events, and last the length, whose default depends on both. Parsing sorts keys and events by
 * time and refuses a curve without keys, and the sampling functions rely on that. The parse
 * helpers go on to use a value right after checking it, so the reader's Fail must not return.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <map>

#include "engine/animation/AnimationJsonReader.h"
#include "engine/math/Color.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SceneError.h"

namespace engine {
namespace {

struct PropertyName {
    const char* name;
    CurveProperty property;
    CurveValueKind kind;
};

// Each name fixes both the target and the kind of value its keys must hold, so a mismatched key is
// refused at load. "position" and "localPosition" are two spellings of one target.
constexpr PropertyName kProperties[] = {
    {"position", CurveProperty::LocalPosition, CurveValueKind::Vec2},
    {"localPosition", CurveProperty::LocalPosition, CurveValueKind::Vec2},
    {"localPosition.x", CurveProperty::LocalPositionX, CurveValueKind::Number},
    {"localPosition.y", CurveProperty::LocalPositionY, CurveValueKind::Number},
    {"rotation", CurveProperty::Rotation, CurveValueKind::Number},
    {"scale", CurveProperty::Scale, CurveValueKind::Vec2},
    {"scale.x", CurveProperty::ScaleX, CurveValueKind::Number},
    {"scale.y", CurveProperty::ScaleY, CurveValueKind::Number},
    {"active", CurveProperty::Active, CurveValueKind::Bool},
};

// "color.a" keys one channel of a colour field; anything else is a whole field.
int ChannelSuffix(std::string& field) {
    // The index in this string is the channel number, in the same r, g, b, a order in which
    // ReadValue stores a colour. "color.a" becomes the field "color" and channel 3, while
    // "offset.x" keeps its full name and gives -1.
    static const char kChannels[] = "rgba";
    // Three characters is the least that leaves a field name in front of the dot and the letter.
    if (field.size() < 3 || field[field.size() - 2] != '.') return -1;
    for (int i = 0; i < 4; ++i) {
        if (field.back() == kChannels[i]) {
            field.resize(field.size() - 2);
            return i;
        }
    }
    return -1;
}

// Guesses the kind of a component field from its first key, since the clip alone doesn't tell the
// field's type. The guess may be loose: an array of five counts as a colour here and null as a
// number, and ReadValue then rejects both with the place in the file.
CurveValueKind KindOfValue(const nlohmann::json& v) {
    if (v.is_boolean()) return CurveValueKind::Bool;
    if (v.is_array()) return v.size() == 2 ? CurveValueKind::Vec2 : CurveValueKind::Color;
    if (v.is_string()) {
        Color c;
        return Color::FromHex(v.get<std::string>(), c) ? CurveValueKind::Color : CurveValueKind::Text;
    }
    return CurveValueKind::Number;
}

void ReadValue(const AnimationJsonReader& reader, const nlohmann::json& v, CurveValueKind kind,
               const std::string& place, Keyframe& key) {
    switch (kind) {
        case CurveValueKind::Number:
            if (!v.is_number()) reader.Fail(place, "expected a number");
            key.v[0] = v.get<float>();
            return;
        case CurveValueKind::Bool:
            if (!v.is_boolean()) reader.Fail(place, "expected true or false");
            key.v[0] = v.get<bool>() ? 1.f : 0.f;
            return;
        case CurveValueKind::Vec2:
            if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
                reader.Fail(place, "expected [x, y]");
            // The two unused slots are zeroed because Sample blends all four whatever the kind.
            key.v = {v[0].get<float>(), v[1].get<float>(), 0, 0};
            return;
        case CurveValueKind::Text:
            if (!v.is_string()) reader.Fail(place, "expected a string");
            key.text = v.get<std::string>();
            return;
        case CurveValueKind::Color: {
            Color c;
            if (v.is_string() && Color::FromHex(v.get<std::string>(), c)) {
                // The string is kept beside its channels, so the key still holds the text as it
                // was written in the file.
                key.text = v.get<std::string>();
            } else if (v.is_array() && (v.size() == 3 || v.size() == 4) &&
                       std::all_of(v.begin(), v.end(), [](const nlohmann::json& x) { return x.is_number(); })) {
                // Channels are taken as they stand, with no range check, and a missing alpha means
                // opaque.
                c = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v.size() == 4 ? v[3].get<float>() : 1.f};
            } else {
                reader.Fail(place, "expected a colour \"#RRGGBB[AA]\" or [r, g, b, a]");
            }
            key.v = {c.r, c.g, c.b, c.a};
            return;
        }
    }
}

void ReadProperty(const AnimationJsonReader& reader, const nlohmann::json& node, const std::string& place,
                  AnimationCurve& curve) {
    auto it = node.find("property");
    if (it == node.end()) reader.Fail(AnimationJsonReader::At(place, "property"), "missing");
    if (it->is_string()) {
        const std::string name = it->get<std::string>();
        for (const PropertyName& p : kProperties) {
            if (name == p.name) {
                curve.property = p.property;
                curve.kind = p.kind;
                return;
            }
        }
        reader.Fail(AnimationJsonReader::At(place, "property"), "unknown property \"" + name + "\"");
    }
    const std::string at = AnimationJsonReader::At(place, "property");
    reader.RequireObject(*it, at, {"component", "field"});
    // The kind stays open here, because only the keys can show it; ReadCurve settles it once this
    // returns.
    curve.property = CurveProperty::Field;
    curve.component = reader.RequireString(*it, "component", at);
    curve.field = reader.RequireString(*it, "field", at);
    curve.channel = ChannelSuffix(curve.field);
}

}  // namespace

std::shared_ptr<const AnimationClip> AnimationClip::Load(const std::string& resourcePath) {
    std::filesystem::path file = Resources::Find(resourcePath, {".anim.json"});
    if (file.empty()) throw SceneError(resourcePath + ".anim.json", "", "no such clip");
    return LoadFile(file);
}

std::shared_ptr<const AnimationClip> AnimationClip::LoadFile(const std::filesystem::path& file) {
    // Entries live until the program ends, so a file changed on disk after its first load isn't
    // read again. A clip is added only after parsing succeeds.
    static std::map<std::filesystem::path, std::shared_ptr<const AnimationClip>> cache;
    auto it = cache.find(file);
    if (it != cache.end()) return it->second;
    auto clip = FromJson(Resources::ReadJson(file), Resources::DisplayName(file));
    cache.emplace(file, clip);
    return clip;
}

std::shared_ptr<const AnimationClip> AnimationClip::FromJson(const nlohmann::json& json, const std::string& file) {
    AnimationJsonReader reader(file);
    reader.RequireObject(json, "", {"name", "length", "loop", "curves", "events"});
    auto clip = std::make_shared<AnimationClip>();
    clip->file_ = file;
    std::string stem = std::filesystem::path(file).filename().string();
    // Cuts at the first dot, not the last, so "walk.anim.json" is named "walk".
    clip->name_ = reader.String(json, "name", "", stem.substr(0, stem.find('.')));
    clip->loop_ = reader.Bool(json, "loop", "", false);
    const auto& curves = reader.OptionalArray(json, "curves", "");
    for (size_t i = 0; i < curves.size(); ++i)
        clip->ReadCurve(reader, curves[i], AnimationJsonReader::At("", "curves", i));
    const auto& events = reader.OptionalArray(json, "events", "");
    for (size_t i = 0; i < events.size(); ++i)
        clip->ReadEvent(reader, events[i], AnimationJsonReader::At("", "events", i));
    // A stable sort leaves events that share a time in their file order.
    std::stable_sort(clip->events_.begin(), clip->events_.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.t < b.t; });

    // Without an explicit length the clip lasts until its last key or event.
    float last = 0;
    // back() is the latest key, as ReadCurve has sorted the keys and refused an empty list.
    for (const AnimationCurve& c : clip->curves_) last = std::max(last, c.keys.back().t);
    if (!clip->events_.empty()) last = std::max(last, clip->events_.back().t);
    // An explicit length may be shorter than the last key. With no length, curves or events the
    // clip lasts 0 seconds.
    clip->length_ = static_cast<float>(reader.Number(json, "length", "", last));
    if (clip->length_ < 0) reader.Fail("length", "must not be negative");
    return clip;
}

void AnimationClip::ReadCurve(const AnimationJsonReader& reader, const nlohmann::json& node, const std::string& place) {
    reader.RequireObject(node, place, {"path", "property", "interpolation", "keyframes"});
    AnimationCurve curve;
    curve.path = reader.String(node, "path", place, "");
    ReadProperty(reader, node, place, curve);
    const auto& keys = reader.RequireArray(node, "keyframes", place);
    if (keys.empty()) reader.Fail(AnimationJsonReader::At(place, "keyframes"), "needs at least one keyframe");
    if (curve.property == CurveProperty::Field) {
        const auto& first = keys[0];
        // The first key in file order, before sorting, decides the kind and the later ones must
        // match it. A channel curve holds plain numbers, stored in v[0] and not in v[channel]. If
        // the first key has no "v", the loop below reports it.
        if (first.is_object() && first.contains("v"))
            curve.kind = curve.channel >= 0 ? CurveValueKind::Number : KindOfValue(first["v"]);
    }
    for (size_t i = 0; i < keys.size(); ++i) {
        const std::string at = AnimationJsonReader::At(place, "keyframes", i);
        reader.RequireObject(keys[i], at, {"t", "v"});
        Keyframe key;
        key.t = static_cast<float>(reader.RequireNumber(keys[i], "t", at));
        if (key.t < 0) reader.Fail(AnimationJsonReader::At(at, "t"), "must not be negative");
        if (!keys[i].contains("v")) reader.Fail(AnimationJsonReader::At(at, "v"), "missing");
        ReadValue(reader, keys[i]["v"], curve.kind, AnimationJsonReader::At(at, "v"), key);
        curve.keys.push_back(std::move(key));
    }
    // Keys at the same time keep their file order, which allows a jump: with 0 and then 5 both at
    // t = 1, the curve runs up to 0 and reads 5 from t = 1 on.
    std::stable_sort(curve.keys.begin(), curve.keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.t < b.t; });

    const std::string interpolation = reader.String(node, "interpolation", place, "linear");
    if (interpolation != "linear" && interpolation != "constant")
        reader.Fail(AnimationJsonReader::At(place, "interpolation"), "expected \"linear\" or \"constant\"");
    // Text and booleans have no values in between, so they hold each key until the next even where
    // the file says "linear".
    const bool stepped = curve.kind == CurveValueKind::Text || curve.kind == CurveValueKind::Bool;
    curve.constant = interpolation == "constant" || stepped;
    curves_.push_back(std::move(curve));
}

void AnimationClip::ReadEvent(const AnimationJsonReader& reader, const nlohmann::json& node, const std::string& place) {
    reader.RequireObject(node, place, {"t", "method"});
    AnimationEvent event;
    event.t = static_cast<float>(reader.RequireNumber(node, "t", place));
    if (event.t < 0) reader.Fail(AnimationJsonReader::At(place, "t"), "must not be negative");
    event.method = reader.RequireString(node, "method", place);
    if (event.method.empty()) reader.Fail(AnimationJsonReader::At(place, "method"), "must not be empty");
    events_.push_back(std::move(event));
}

// Index of the last key at or before t, or 0 when t lies before them all. With keys at 0, 1 and 2,
// both t = 1 and t = 1.5 give 1, and t = 9 gives 2. The curve must have at least one key.
size_t AnimationClip::KeyAt(const AnimationCurve& curve, float t) {
    auto after =
        std::upper_bound(curve.keys.begin(), curve.keys.end(), t, [](float x, const Keyframe& k) { return x < k.t; });
    return after == curve.keys.begin() ? 0 : static_cast<size_t>(after - curve.keys.begin()) - 1;
}

// Returns only the numeric slots; the text of a key has to be looked up through KeyAt.
std::array<float, 4> AnimationClip::Sample(const AnimationCurve& curve, float t) {
    const size_t i = KeyAt(curve, t);
    const Keyframe& a = curve.keys[i];
    // Holds the first value before the first key and the last value after the last one.
    if (curve.constant || i + 1 >= curve.keys.size() || t <= a.t) return a.v;
    const Keyframe& b = curve.keys[i + 1];
    // Never divides by zero: a.t < t after the check above, and b.t > t because KeyAt picked the
    // last key not after t. From 10 at t = 1 to 20 at t = 3, t = 1.5 gives f = 0.25 and the value
    // 12.5.
    const float f = (t - a.t) / (b.t - a.t);
    std::array<float, 4> out;
    for (size_t k = 0; k < 4; ++k) out[k] = a.v[k] + (b.v[k] - a.v[k]) * f;
    return out;
}

}  // namespace engine
