/*
 * Holds a component's enabled flag and its table of methods callable by name. SetEnabled stores
 * the flag before it tells World, so isActiveAndEnabled already gives the new answer during that
 * call.
 */
#include "engine/scene/Component.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine {

Transform* Component::transform() const { return owner_->transform(); }

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    World::Get().ComponentEnabledChanged(this);
}

bool Component::isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy(); }

bool Component::CallMethod(const std::string& method) {
    auto it = methods_.find(method);
    if (it == methods_.end()) return false;
    it->second();
    return true;
}

// Exposing a name again replaces the earlier function.
void Component::ExposeMethod(const std::string& method, std::function<void()> fn) { methods_[method] = std::move(fn); }

}  // namespace engine
