/*
 * Keeps the cached active flags of a tree up to date and hands new components to World. SetActive
 * goes through HierarchyChanged, which refreshes the flags of the whole subtree before World
 * activates or deactivates it.
 */
#include "engine/scene/GameObject.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"

namespace engine {

GameObject::GameObject(std::string objectName) : name(std::move(objectName)), transform_(this) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool on) {
    if (activeSelf_ == on) return;
    activeSelf_ = on;
    HierarchyChanged();
}

void GameObject::HierarchyChanged() {
    World::Get().TreeChanged();
    bool was = activeInHierarchy_;
    Transform* parent = transform_.parent();
    PropagateActive(parent ? parent->gameObject()->activeInHierarchy_ : true);
    // Switching on a child of an inactive parent changes activeSelf_ but leaves this flag false,
    // so nothing is activated yet. Switching the parent on later reaches the child through
    // PropagateActive.
    if (was == activeInHierarchy_) return;
    if (activeInHierarchy_) World::Get().ActivateTree(this);
    else World::Get().DeactivateTree(this);
}

void GameObject::PropagateActive(bool parentActive) {
    activeInHierarchy_ = parentActive && activeSelf_;
    for (Transform* child : transform_.children()) child->gameObject()->PropagateActive(activeInHierarchy_);
}

Component* GameObject::AddComponentByName(const std::string& typeName) {
    std::unique_ptr<Component> c = ComponentRegistry::Create(typeName);
    if (!c) return nullptr;
    Component* raw = c.get();
    Attach(std::move(c), typeName);
    return raw;
}

void GameObject::Attach(std::unique_ptr<Component> c, const std::string& typeName) {
    Component* raw = c.get();
    // Owner and type name are set before RegisterComponent, so World receives a component that
    // already knows its object.
    raw->owner_ = this;
    raw->typeName_ = typeName;
    components_.push_back(std::move(c));
    World::Get().TreeChanged();
    World::Get().RegisterComponent(raw);
}

void GameObject::DontDestroyOnLoad() {
    if (transform_.parent()) transform_.SetParent(nullptr, true);
    survivesLoad_ = true;
}

}  // namespace engine
