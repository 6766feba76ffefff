#include "game/world/Fire.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "game/achievement/AchievementManager.h"
#include "game/core/DEF.h"
#include "game/core/EventCenter.h"

HOMEWARD_COMPONENT(Fire);

void Fire::Reflect(engine::FieldVisitor& v) {
    engine::ReflectRef(v, "TipIcon", TipIcon, "GameObject");
    engine::ReflectRef(v, "fire", fire, "GameObject");
    engine::ReflectRef(v, "mask", mask, "GameObject");
}

void Fire::Awake() {
    // By kind name: the shop stands beside the stove in this folder but is built on its own.
    for (engine::Transform* t = transform()->parent(); t && !_shop; t = t->parent())
        for (const auto& c : t->gameObject()->components())
            if (c->TypeName() == "Shop") _shop = c.get();
    EventCenter::Instance().AddEventListener<std::any>(DEF::Event_ExitDoorStart, this, &Fire::PlayerExit);
}

void Fire::OnDestroy() {
    EventCenter::Instance().RemoveEventListener<std::any>(DEF::Event_ExitDoorStart, this, &Fire::PlayerExit);
}

void Fire::OnEnable() {
    _close = false;
    Effect();
}

void Fire::Effect() {
    if (warming) warming(fire && fire->activeSelf());
}

void Fire::Update() {
    if (!inCollider) {
        isInteractive = false;
        ShowIcon(false);
        return;
    }
    // The prompt shows until the first switch of a visit; later presses still switch.
    if (!isInteractive) ShowIcon(true);
    if (!InteractivePressed() || !fire) return;
    isInteractive = true;
    ShowIcon(false);
    const bool burning = !fire->activeSelf();
    fire->SetActive(burning);
    if (mask) mask->SetActive(!burning);
    _close = !burning;
    Effect();
}

void Fire::ShowIcon(bool isShow) { ShowPrompt(TipIcon, isShow); }

// The door hands the shop on the bus as its component or its object.
bool Fire::IsOwnShop(const std::any& shop) const {
    if (!_shop) return false;
    if (const auto* c = std::any_cast<engine::Component*>(&shop)) return *c == _shop.get();
    if (const auto* o = std::any_cast<engine::GameObject*>(&shop)) return *o == _shop->gameObject();
    return false;
}

void Fire::PlayerExit(const std::any& shop) {
    if (_close && IsOwnShop(shop)) AchievementManager::Instance().SetAchievement(DEF::Achievement_SafetyAwareness);
}
