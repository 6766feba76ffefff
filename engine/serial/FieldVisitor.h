#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Ref.h"

namespace engine {

class GameObject;

// One value name of an enumeration as it is written in files.
struct EnumName {
    int value;
    const char* name;
};

// How a reference field binds to the object a path names (the kind decides which component is taken).
struct RefBinding {
    std::string kind;                       // "GameObject" or a component kind, for error messages
    std::function<bool(GameObject*)> bind;  // false when the object lacks the component
    std::function<GameObject*()> target;    // current target, for writing
};
struct RefListBinding {
    std::string kind;
    std::function<void()> clear;
    std::function<bool(GameObject*)> append;
    std::function<std::vector<GameObject*>()> targets;
};

// The visitor a component's Reflect() walks its fields with; loaders, writers and copiers implement it.
// Each field is declared once: `v.Field("speed", speed);`.
class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;
    virtual void Field(const char* name, bool& value) = 0;
    virtual void Field(const char* name, int& value) = 0;
    virtual void Field(const char* name, float& value) = 0;
    virtual void Field(const char* name, std::string& value) = 0;
    virtual void Field(const char* name, Vec2& value) = 0;
    virtual void Field(const char* name, Color& value) = 0;
    virtual void Field(const char* name, std::vector<int>& value) = 0;
    virtual void Field(const char* name, std::vector<float>& value) = 0;
    virtual void Field(const char* name, std::vector<std::string>& value) = 0;
    virtual void Field(const char* name, std::vector<Vec2>& value) = 0;
    // An enumeration stored as an int, written in files by name.
    virtual void Enum(const char* name, int& value, const std::vector<EnumName>& names) = 0;
    // A reference to another object by path; resolved after the whole scene or copy is built.
    virtual void Reference(const char* name, const RefBinding& binding) = 0;
    virtual void ReferenceList(const char* name, const RefListBinding& binding) = 0;
    // A path under assets/Resources; `kind` is "sprite", "audio", "prefab", "animator", "font", "table"…
    virtual void Resource(const char* name, std::string& path, const char* kind) = 0;
    // A nested record, and a list of records; `each` declares the record's fields.
    virtual void Record(const char* name, const std::function<void(FieldVisitor&)>& each) = 0;
    virtual void RecordList(const char* name, size_t& count, const std::function<void(size_t)>& resize,
                            const std::function<void(size_t, FieldVisitor&)>& each) = 0;
};

// Helpers so a component declares typed references and enumerations in one line.
template <class T>
void ReflectRef(FieldVisitor& v, const char* name, Ref<T>& ref, const char* kind);
template <class E>
void ReflectEnum(FieldVisitor& v, const char* name, E& value, const std::vector<EnumName>& names) {
    int raw = static_cast<int>(value);
    v.Enum(name, raw, names);
    value = static_cast<E>(raw);
}
template <class S>
void ReflectRecords(FieldVisitor& v, const char* name, std::vector<S>& list,
                    const std::function<void(FieldVisitor&, S&)>& fields) {
    size_t count = list.size();
    v.RecordList(
        name, count, [&](size_t n) { list.resize(n); }, [&](size_t i, FieldVisitor& inner) { fields(inner, list[i]); });
}

}  // namespace engine

#include "engine/scene/GameObject.h"

namespace engine {

// A reference to a GameObject or to a component of kind T on the named object.
template <class T>
void ReflectRef(FieldVisitor& v, const char* name, Ref<T>& ref, const char* kind) {
    RefBinding b;
    b.kind = kind;
    b.bind = [&ref](GameObject* o) {
        if constexpr (std::is_same_v<T, GameObject>) {
            ref = o;
            return o != nullptr;
        } else {
            T* c = o ? o->GetComponent<T>() : nullptr;
            ref = c;
            return c != nullptr;
        }
    };
    b.target = [&ref]() -> GameObject* {
        if constexpr (std::is_same_v<T, GameObject>) return ref.get();
        else return ref ? ref->gameObject() : nullptr;
    };
    v.Reference(name, b);
}

template <class T>
void ReflectRefList(FieldVisitor& v, const char* name, std::vector<Ref<T>>& list, const char* kind) {
    RefListBinding b;
    b.kind = kind;
    b.clear = [&list] { list.clear(); };
    b.append = [&list](GameObject* o) {
        if constexpr (std::is_same_v<T, GameObject>) {
            list.emplace_back(o);
            return o != nullptr;
        } else {
            T* c = o ? o->GetComponent<T>() : nullptr;
            list.emplace_back(c);
            return c != nullptr;
        }
    };
    b.targets = [&list] {
        std::vector<GameObject*> out;
        for (auto& r : list) {
            if constexpr (std::is_same_v<T, GameObject>) out.push_back(r.get());
            else out.push_back(r ? r->gameObject() : nullptr);
        }
        return out;
    };
    v.ReferenceList(name, b);
}

}  // namespace engine
