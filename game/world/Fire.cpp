#include "game/world/Fire.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "game/achievement/AchievementManager.h"
#include "game/core/DEF.h"
#include "game/core/EventCenter.h"
#include "game/world/Shop.h"

HOMEWARD_COMPONENT(Fire);

void Fire::Reflect(engine::FieldVisitor& v) {
    engine::ReflectRef(v, "TipIcon", TipIcon, "GameObject");
    engine::ReflectRef(v, "fire", fire, "GameObject");
    engine::ReflectRef(v, "mask", mask, "GameObject");
}

void Fire::Awake() {
    // The stove stands inside the shop's interior, which is off until the figure walks in.
    _shop = gameObject()->GetComponentInParent<Shop>(true);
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

// The door sequences send the shop being left as its `Shop`.
bool Fire::IsOwnShop(const std::any& shop) const {
    Shop* const* sent = std::any_cast<Shop*>(&shop);
    return _shop && sent && static_cast<engine::Component*>(*sent) == _shop.get();
}

void Fire::PlayerExit(const std::any& shop) {
    if (_close && IsOwnShop(shop)) AchievementManager::Instance().SetAchievement(DEF::Achievement_SafetyAwareness);
}
