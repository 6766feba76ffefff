#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace engine {

// A node of the scene: name, tag, layer, active flag, one Transform and a list of components.
// Create objects through World (CreateObject, Instantiate, scene loading); never with `new`.
class GameObject : public Object {
public:
    explicit GameObject(std::string name);
    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    Transform* transform() { return &transform_; }
    const Transform* transform() const { return &transform_; }

    // Own flag, and whether this object and all its parents are on.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool on);
    bool CompareTag(const std::string& t) const { return tag == t; }

    // Adds a component; when the object is active it is created and enabled at once.
    template <class T>
    T* AddComponent() {
        auto c = std::make_unique<T>();
        T* raw = c.get();
        Attach(std::move(c), TypeNameOf<T>());
        return raw;
    }
    Component* AddComponentByName(const std::string& typeName);

    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
        return out;
    }
    // Searches this object, then its children depth-first. Inactive objects are skipped unless asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) {
        T* found = nullptr;
        VisitTree(includeInactive, [&](GameObject* o) {
            if (!found) found = o->GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) {
        std::vector<T*> out;
        VisitTree(includeInactive, [&](GameObject* o) {
            for (T* t : o->GetComponents<T>()) out.push_back(t);
            return true;
        });
        return out;
    }
    // Searches this object, then its parents upwards.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) {
        for (Transform* t = &transform_; t; t = t->parent()) {
            GameObject* o = t->gameObject();
            if (!includeInactive && !o->activeInHierarchy()) continue;
            if (T* c = o->GetComponent<T>()) return c;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Marks a root object to survive scene loads (a child is moved to the root first).
    void DontDestroyOnLoad();
    bool survivesSceneLoad() const { return survivesLoad_; }
    // True from the moment Destroy is called on it (or an ancestor) until it is gone.
    bool destroyed() const { return pendingDestroy_; }

private:
    template <class T>
    static const std::string& TypeNameOf();
    void Attach(std::unique_ptr<Component> c, const std::string& typeName);
    // Recomputes the cached hierarchy flag below this object and runs the enable/disable steps.
    void HierarchyChanged();
    void PropagateActive(bool parentActive);
    // Calls `visit` on this object and its descendants (depth-first, sibling order) until it returns false.
    template <class F>
    bool VisitTree(bool includeInactive, F&& visit) {
        if (!includeInactive && !activeInHierarchy()) return true;
        if (!visit(this)) return false;
        for (Transform* child : transform_.children())
            if (!child->gameObject()->VisitTree(includeInactive, visit)) return false;
        return true;
    }

    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool pendingDestroy_ = false;
    bool survivesLoad_ = false;
    bool activeInHierarchy_ = true;  // cached: own flag and every parent's
    bool awoken_ = false;            // creation steps of its components have run
    bool dead_ = false;              // destroy steps ran; memory goes at the end of the frame
    size_t hierarchyRank_ = 0;       // place in hierarchy order, kept by World

    friend class World;
    friend class Transform;
};

}  // namespace engine

#include "engine/scene/ComponentRegistry.h"

namespace engine {
template <class T>
const std::string& GameObject::TypeNameOf() {
    return ComponentRegistry::NameOf(typeid(T));
}
}  // namespace engine
