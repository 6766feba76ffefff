/*
 * Turns controller JSON into an immutable state machine whose cross-references are stored as
 * indices instead of names. Load finds the file, LoadFile keeps one parsed copy per path, and
 * FromJson does the parsing. Parameters are read before layers because conditions look them up,
 * and within a layer all states are read before any transition. Bad input goes to the reader's
 * Fail, and the code after such a check relies on Fail not returning.
 */
#include "engine/animation/AnimatorController.h"

#include <map>

#include "engine/animation/AnimationJsonReader.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SceneError.h"

namespace engine {
namespace {

using Reader = AnimationJsonReader;

struct ModeName {
    const char* name;
    ConditionMode mode;
};
// The match is exact and case-sensitive: "IfNot" is found here, "ifnot" is reported as unknown.
constexpr ModeName kModes[] = {
    {"If", ConditionMode::If},     {"IfNot", ConditionMode::IfNot},   {"Greater", ConditionMode::Greater},
    {"Less", ConditionMode::Less}, {"Equals", ConditionMode::Equals}, {"NotEqual", ConditionMode::NotEqual},
};

// Equals and NotEqual take Int alone. AnimatorParameters::Holds truncates their threshold, so a
// Float at 1.5 tested against 1.5 would really be compared with 1.
bool ModeFitsType(ConditionMode mode, AnimatorParameterType type) {
    switch (mode) {
        case ConditionMode::If:
        case ConditionMode::IfNot: return type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
        case ConditionMode::Greater:
        case ConditionMode::Less: return type == AnimatorParameterType::Int || type == AnimatorParameterType::Float;
        case ConditionMode::Equals:
        case ConditionMode::NotEqual: return type == AnimatorParameterType::Int;
    }
    return false;
}

// Looks the clip up before loading it, so that a missing clip is reported at the state's place in
// the controller.
std::shared_ptr<const AnimationClip> LoadStateClip(const Reader& reader, const std::string& clipPath,
                                                   const std::string& place) {
    if (Resources::Find(clipPath, {".anim.json"}).empty())
        reader.Fail(place, "no clip \"" + clipPath + "\" under Resources");
    return AnimationClip::Load(clipPath);
}

}  // namespace

// The path comes without its extension: "hero" stands for "hero.controller.json". No reader exists
// at this point, so the error is thrown directly, with an empty place.
std::shared_ptr<const AnimatorController> AnimatorController::Load(const std::string& resourcePath) {
    std::filesystem::path file = Resources::Find(resourcePath, {".controller.json"});
    if (file.empty()) throw SceneError(resourcePath + ".controller.json", "", "no such animation controller");
    return LoadFile(file);
}

std::shared_ptr<const AnimatorController> AnimatorController::LoadFile(const std::filesystem::path& file) {
    // Entries are never erased: a controller stays in memory until the program ends, and a later
    // edit of its file is not picked up.
    static std::map<std::filesystem::path, std::shared_ptr<const AnimatorController>> cache;
    auto it = cache.find(file);
    if (it != cache.end()) return it->second;
    auto controller = FromJson(Resources::ReadJson(file), Resources::DisplayName(file));
    // Reached only after a successful parse, so a file that failed is read again on the next call.
    cache.emplace(file, controller);
    return controller;
}

// Builds a new controller on each call, outside the cache. The file name goes to the reader alone;
// nothing is opened here.
std::shared_ptr<const AnimatorController> AnimatorController::FromJson(const nlohmann::json& json,
                                                                       const std::string& file) {
    Reader reader(file);
    reader.RequireObject(json, "", {"parameters", "layers"});
    auto controller = std::make_shared<AnimatorController>();
    // A controller may have no parameters. Its conditions would then find nothing to refer to, so
    // its transitions can only use exit times.
    const auto& parameters = reader.OptionalArray(json, "parameters", "");
    for (size_t i = 0; i < parameters.size(); ++i)
        controller->ReadParameter(reader, parameters[i], Reader::At("", "parameters", i));
    const auto& layers = reader.RequireArray(json, "layers", "");
    // Also guards the access to layers_[0] below.
    if (layers.empty()) reader.Fail("layers", "needs at least one layer");
    for (size_t i = 0; i < layers.size(); ++i) controller->ReadLayer(reader, layers[i], Reader::At("", "layers", i));
    controller->layers_[0].weight = 1;  // the base layer always plays fully
    return controller;
}

// The index is a position in parameters(), and AnimatorParameters uses the same index for its
// values. It stays valid because parameters are only appended, and only while loading.
int AnimatorController::ParameterIndex(const std::string& name) const {
    auto it = parameterIndex_.find(name);
    return it == parameterIndex_.end() ? -1 : it->second;
}

// A layer out of range gives the same -1 as an unknown state name. State names are unique within a
// layer, so the first match is the only one.
int AnimatorController::StateIndex(int layer, const std::string& stateName) const {
    if (layer < 0 || layer >= static_cast<int>(layers_.size())) return -1;
    const auto& states = layers_[layer].states;
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return static_cast<int>(i);
    return -1;
}

void AnimatorController::ReadParameter(const Reader& reader, const nlohmann::json& node, const std::string& place) {
    reader.RequireObject(node, place, {"name", "type", "default"});
    AnimatorParameter p;
    p.name = reader.RequireString(node, "name", place);
    // A second parameter of the same name would take over the map entry and leave the first
    // unreachable by name.
    if (parameterIndex_.count(p.name)) reader.Fail(Reader::At(place, "name"), "duplicate parameter \"" + p.name + "\"");
    const std::string type = reader.RequireString(node, "type", place);
    if (type == "bool") p.type = AnimatorParameterType::Bool;
    else if (type == "int") p.type = AnimatorParameterType::Int;
    else if (type == "float") p.type = AnimatorParameterType::Float;
    else if (type == "trigger") p.type = AnimatorParameterType::Trigger;
    else reader.Fail(Reader::At(place, "type"), "expected bool, int, float or trigger, not \"" + type + "\"");
    // The default is read as a JSON boolean for bools and triggers and as a number for the rest,
    // but it is stored as a double for all four types.
    if (p.type == AnimatorParameterType::Bool || p.type == AnimatorParameterType::Trigger)
        p.defaultValue = reader.Bool(node, "default", place, false) ? 1 : 0;
    else p.defaultValue = reader.Number(node, "default", place, 0);
    // Drops the fraction toward zero, as Coerce does for values set later: 2.9 becomes 2 and -2.9
    // becomes -2.
    if (p.type == AnimatorParameterType::Int) p.defaultValue = static_cast<int>(p.defaultValue);
    // The size before the push is the index the new parameter will get, 0 for the first. The name
    // must be used here, before p is moved from.
    parameterIndex_[p.name] = static_cast<int>(parameters_.size());
    parameters_.push_back(std::move(p));
}

// Fills a local layer and appends it as the last step, so layers_ never holds a partly read one.
void AnimatorController::ReadLayer(const Reader& reader, const nlohmann::json& node, const std::string& place) {
    reader.RequireObject(node, place, {"name", "weight", "defaultState", "states", "anyStateTransitions"});
    AnimatorLayer layer;
    // This layer is not in layers_ yet, so the size is its own index: an unnamed second layer
    // becomes "Layer1".
    layer.name = reader.String(node, "name", place, "Layer" + std::to_string(layers_.size()));
    layer.weight = static_cast<float>(reader.Number(node, "weight", place, 1));
    const auto& states = reader.RequireArray(node, "states", place);
    if (states.empty()) reader.Fail(Reader::At(place, "states"), "needs at least one state");

    // Names first, so transitions may point at states written further down.
    for (size_t i = 0; i < states.size(); ++i) {
        const std::string at = Reader::At(place, "states", i);
        reader.RequireObject(states[i], at, {"name", "clip", "speed", "length", "transitions"});
        AnimatorState state;
        state.name = reader.RequireString(states[i], "name", at);
        // Transitions, the default state and StateIndex all find states by name, so a name must
        // mean one state.
        for (const AnimatorState& other : layer.states)
            if (other.name == state.name) reader.Fail(Reader::At(at, "name"), "duplicate state \"" + state.name + "\"");
        state.clipPath = reader.String(states[i], "clip", at, "");
        // Without a clip path the clip pointer stays null, and the state may give a "length"
        // instead.
        if (!state.clipPath.empty()) state.clip = LoadStateClip(reader, state.clipPath, Reader::At(at, "clip"));
        state.speed = static_cast<float>(reader.Number(states[i], "speed", at, 1));
        state.lengthOverride = static_cast<float>(reader.Number(states[i], "length", at, -1));
        layer.states.push_back(std::move(state));
    }
    // The loop above added exactly one state per JSON entry, so index i means the same state in
    // both arrays.
    for (size_t i = 0; i < states.size(); ++i) {
        const std::string at = Reader::At(place, "states", i);
        const auto& transitions = reader.OptionalArray(states[i], "transitions", at);
        for (size_t k = 0; k < transitions.size(); ++k)
            layer.states[i].transitions.push_back(
                ReadTransition(reader, transitions[k], Reader::At(at, "transitions", k), layer, false));
    }
    const auto& any = reader.OptionalArray(node, "anyStateTransitions", place);
    for (size_t k = 0; k < any.size(); ++k)
        layer.anyStateTransitions.push_back(
            ReadTransition(reader, any[k], Reader::At(place, "anyStateTransitions", k), layer, true));

    // Without "defaultState" the first state is used; states[0] exists because an empty list was
    // refused above.
    const std::string defaultName = reader.String(node, "defaultState", place, layer.states[0].name);
    // The struct's own default of 0 is a valid state index, so -1 is needed to notice a name that
    // matches nothing.
    layer.defaultState = -1;
    for (size_t i = 0; i < layer.states.size(); ++i)
        if (layer.states[i].name == defaultName) layer.defaultState = static_cast<int>(i);
    if (layer.defaultState < 0) reader.Fail(Reader::At(place, "defaultState"), "no state \"" + defaultName + "\"");
    layers_.push_back(std::move(layer));
}

// Needs the layer's full list of state names and the controller's parameters to be in place. It
// changes neither and returns the finished transition.
AnimatorTransition AnimatorController::ReadTransition(const Reader& reader, const nlohmann::json& node,
                                                      const std::string& place, const AnimatorLayer& layer,
                                                      bool fromAnyState) const {
    // "canTransitionToSelf" is listed for any-state transitions alone; an ordinary transition
    // belongs to one state.
    if (fromAnyState)
        reader.RequireObject(node, place,
                             {"to", "conditions", "hasExitTime", "exitTime", "duration", "canTransitionToSelf"});
    else reader.RequireObject(node, place, {"to", "conditions", "hasExitTime", "exitTime", "duration"});
    AnimatorTransition t;
    const std::string to = reader.RequireString(node, "to", place);
    // Starts from -1 for the same reason as defaultState: 0 would silently point at the first
    // state.
    t.to = -1;
    for (size_t i = 0; i < layer.states.size(); ++i)
        if (layer.states[i].name == to) t.to = static_cast<int>(i);
    if (t.to < 0) reader.Fail(Reader::At(place, "to"), "no state \"" + to + "\" in this layer");
    t.hasExitTime = reader.Bool(node, "hasExitTime", place, false);
    t.exitTime = static_cast<float>(reader.Number(node, "exitTime", place, 1));
    t.duration = static_cast<float>(reader.Number(node, "duration", place, 0));
    t.canTransitionToSelf = reader.Bool(node, "canTransitionToSelf", place, false);
    const auto& conditions = reader.OptionalArray(node, "conditions", place);
    for (size_t i = 0; i < conditions.size(); ++i)
        t.conditions.push_back(ReadCondition(reader, conditions[i], Reader::At(place, "conditions", i)));
    // Without either the transition would fire on every frame.
    if (t.conditions.empty() && !t.hasExitTime) reader.Fail(place, "needs conditions or an exit time");
    return t;
}

AnimatorCondition AnimatorController::ReadCondition(const Reader& reader, const nlohmann::json& node,
                                                    const std::string& place) const {
    reader.RequireObject(node, place, {"parameter", "mode", "threshold"});
    AnimatorCondition c;
    const std::string name = reader.RequireString(node, "parameter", place);
    c.parameter = ParameterIndex(name);
    if (c.parameter < 0) reader.Fail(Reader::At(place, "parameter"), "no parameter \"" + name + "\"");
    const std::string mode = reader.RequireString(node, "mode", place);
    // Needed because c.mode starts as If; without the flag a misspelt mode would pass as If.
    bool known = false;
    for (const ModeName& m : kModes) {
        if (mode == m.name) {
            c.mode = m.mode;
            known = true;
        }
    }
    if (!known) reader.Fail(Reader::At(place, "mode"), "unknown mode \"" + mode + "\"");
    // Indexing parameters_ is valid here because a negative index was refused above.
    if (!ModeFitsType(c.mode, parameters_[c.parameter].type))
        reader.Fail(Reader::At(place, "mode"), "\"" + mode + "\" does not fit parameter \"" + name + "\"");
    // Holds ignores the threshold for If and IfNot. For the other modes a missing one means 0, so
    // a bare "Greater" tests for a value above 0.
    c.threshold = reader.Number(node, "threshold", place, 0);
    return c;
}

}  // namespace engine
