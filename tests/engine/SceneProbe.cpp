/*
 * Test components that turn engine callbacks into text the tests can compare. A SceneProbe hook
 * appends an entry to one log shared by the whole process, then runs the action a test may have
 * set for it; FixedUpdate only logs. SceneFieldsProbe stays out of the log: its Reflect offers
 * many kinds of field to whatever visitor reads or writes them.
 */
#include "tests/engine/SceneProbe.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Transform.h"

namespace scenetest {

std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
}

std::vector<std::string> Only(const std::string& hook) {
    std::vector<std::string> out;
    // Matches the hook together with the dot before it, so asking for "Update" leaves out
    // "A.FixedUpdate". For "Seat.seat.Awake" the comparison starts at 15 - 5 - 1 = 9, the last
    // dot; the size check keeps that subtraction from wrapping on short entries.
    for (const std::string& e : Log())
        if (e.size() > hook.size() && e.compare(e.size() - hook.size() - 1, std::string::npos, "." + hook) == 0)
            out.push_back(e);
    return out;
}

std::string DataRoot() { return std::string(HOMEWARD_SOURCE_ASSETS) + "/../tests/data/scene"; }

void SceneProbe::Reflect(engine::FieldVisitor& v) {
    v.Field("label", label);
    engine::ReflectRef(v, "target", target, "GameObject");
}

void SceneProbe::Note(const char* hook) {
    std::string who = gameObject()->name + (label.empty() ? "" : "." + label);
    Log().push_back(who + "." + hook);
}

void SceneProbe::Awake() {
    // Logged before the action runs, so entries that the action causes come after this one. The
    // other hooks keep the same order.
    Note("Awake");
    if (onAwake) onAwake(*this);
}
void SceneProbe::OnEnable() {
    Note("OnEnable");
    if (onEnable) onEnable(*this);
}
void SceneProbe::Start() {
    Note("Start");
    if (onStart) onStart(*this);
}
void SceneProbe::Update() {
    ++updates;
    Note("Update");
    if (onUpdate) onUpdate(*this);
}
void SceneProbe::FixedUpdate() { Note("FixedUpdate"); }
void SceneProbe::LateUpdate() {
    Note("LateUpdate");
    if (onLateUpdate) onLateUpdate(*this);
}
void SceneProbe::OnDisable() {
    Note("OnDisable");
    if (onDisable) onDisable(*this);
}
void SceneProbe::OnDestroy() {
    Note("OnDestroy");
    if (onDestroy) onDestroy(*this);
}

void SceneFieldsProbe::Reflect(engine::FieldVisitor& v) {
    v.Field("flag", flag);
    v.Field("number", number);
    v.Field("speed", speed);
    v.Field("text", text);
    v.Field("offset", offset);
    v.Field("tint", tint);
    v.Field("ints", ints);
    v.Field("floats", floats);
    v.Field("words", words);
    v.Field("points", points);
    // The gaps tell an enum's value from its position in the list: "Frozen" must give 7, not 2.
    engine::ReflectEnum(v, "mood", mood, {{0, "Calm"}, {3, "Wet"}, {7, "Frozen"}});
    engine::ReflectRef(v, "other", other, "GameObject");
    engine::ReflectRef(v, "probe", probe, "SceneProbe");
    engine::ReflectRefList(v, "others", others, "GameObject");
    v.Resource("sprite", sprite, "sprite");
    v.Record("single", [this](engine::FieldVisitor& r) {
        r.Field("name", single.name);
        r.Field("count", single.count);
        engine::ReflectRef(r, "spot", single.spot, "GameObject");
    });
    engine::ReflectRecords<ProbeItem>(v, "items", items, [](engine::FieldVisitor& r, ProbeItem& item) {
        r.Field("name", item.name);
        r.Field("count", item.count);
        engine::ReflectRef(r, "spot", item.spot, "GameObject");
    });
}

void SceneFieldsProbe::Awake() {
    // childNames is not reflected, so a copy can only get it here, from its own children.
    childNames.clear();
    for (engine::Transform* child : transform()->children()) childNames.push_back(child->gameObject()->name);
}

HOMEWARD_COMPONENT(SceneProbe);
HOMEWARD_COMPONENT(SceneEarlyProbe);
HOMEWARD_COMPONENT(SceneFieldsProbe);

}  // namespace scenetest
