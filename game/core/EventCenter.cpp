/*
 * Keeps the observer of bus events and turns event payloads into short text for it. A boxed object
 * is tried as a scene-object pointer first, then by the registered describers, and last named by
 * its type.
 */
#include "game/core/EventCenter.h"

#include <charconv>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace {

// Being local to the function, the list is built on first use, so registration does not depend on
// the order in which files initialize.
std::vector<EventCenter::ObjectDescriber>& Describers() {
    static std::vector<EventCenter::ObjectDescriber> describers;
    return describers;
}

std::string NameOf(const engine::Object* object) {
    if (!object) return "null";
    if (auto* go = dynamic_cast<const engine::GameObject*>(object)) return go->name;
    if (auto* component = dynamic_cast<const engine::Component*>(object))
        return component->gameObject() ? component->gameObject()->name : "null";
    return EventKindName(typeid(*object));
}

// The scene-object pointers a raiser may box; anything else falls to the describers.
template <class P>
bool TryName(const std::any& value, std::string& out) {
    // any_cast matches the exact type only: a boxed Shop* is not found as Component*, and const
    // pointers need their own try.
    if (const P* p = std::any_cast<P>(&value)) {
        out = NameOf(*p);
        return true;
    }
    return false;
}

}  // namespace

void EventCenter::SetTriggerObserver(TriggerObserver observer) { Observer() = std::move(observer); }

void EventCenter::AddObjectDescriber(ObjectDescriber describer) { Describers().push_back(std::move(describer)); }

EventCenter::TriggerObserver& EventCenter::Observer() {
    static TriggerObserver observer;
    return observer;
}

std::string EventCenter::FloatText(float value) {
    char text[32];
    // Writes the shortest digits that read back as the same float, so 0.1f gives "0.1". No
    // terminator is written, hence the end pointer below.
    auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

std::string EventCenter::ObjectText(const std::any& value) {
    if (!value.has_value()) return "";
    std::string name;
    if (TryName<engine::GameObject*>(value, name) || TryName<const engine::GameObject*>(value, name) ||
        TryName<engine::Component*>(value, name) || TryName<const engine::Component*>(value, name) ||
        TryName<engine::Object*>(value, name) || TryName<const engine::Object*>(value, name))
        return name;
    // Describers run in the order they were added, and the first non-empty answer wins.
    for (const auto& describe : Describers()) {
        std::string text = describe(value);
        if (!text.empty()) return text;
    }
    return EventKindName(value.type());
}
