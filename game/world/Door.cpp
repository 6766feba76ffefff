/*
 * Lets the figure in and out of a shop through one door. Update asks CheckCanOpen each frame,
 * shows the icon and fades the door, and on Interactive starts Entering or Exiting, which hand the
 * walk points to startDoorSequence. inEvent blocks the door from that moment until ResetEvent
 * hears that this shop's entry has finished or its exit has started.
 */
#include "game/world/Door.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "game/core/DEF.h"
#include "game/core/EventCenter.h"
#include "game/input/InputManager.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerStateManager.h"
#include "game/world/Shop.h"
#include "game/world/WalkPoints.h"

HOMEWARD_COMPONENT(Door);

void Door::Reflect(engine::FieldVisitor& v) { engine::ReflectRef(v, "openIcon", openIcon, "GameObject"); }

void Door::Awake() {
    shop = gameObject()->GetComponentInParent<Shop>(true);
    animator = gameObject()->GetComponent<engine::Animator>();
    boxCollider = gameObject()->GetComponent<engine::BoxCollider2D>();
    if (boxCollider) originalBoxColliderSize = boxCollider->size;
    spriteRenderers.clear();
    for (auto* sprite : gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true))
        spriteRenderers.emplace_back(sprite);
    positions = WalkPoints::Collect(gameObject());
    EventCenter::Instance().AddEventListener<std::any>(DEF::Event_EnterDoorFinish, this, &Door::ResetEvent);
    EventCenter::Instance().AddEventListener<std::any>(DEF::Event_ExitDoorStart, this, &Door::ResetEvent);
}

void Door::OnDestroy() {
    EventCenter::Instance().RemoveEventListener<std::any>(DEF::Event_EnterDoorFinish, this, &Door::ResetEvent);
    EventCenter::Instance().RemoveEventListener<std::any>(DEF::Event_ExitDoorStart, this, &Door::ResetEvent);
}

bool Door::PlayerInMyShop() const { return shop && shop->playerIn; }

// 0.4 serves doors without a Shop above them.
float Door::DoorFadeParam() const { return shop ? shop->doorFadeParam : 0.4f; }

bool Door::CheckCanOpen() {
    // A flat scene turns a door about the vertical axis by mirroring it: it then shows its back.
    if (transform()->localScale().x < 0) return false;
    if (!inCollider || inEvent) return false;
    PlayerController* player = PlayerController::Instance();
    PlayerStateManager* states = PlayerStateManager::Instance();
    if (!player || !states || player->umbrellaState() != UmbrellaState::Up) return false;
    // In a shop only that shop's own door answers; a figure inside another shop is refused.
    return states->CheckNormal() || (states->CheckState(PlayerState::InShop) && PlayerInMyShop());
}

void Door::Update() {
    bool usable = CheckCanOpen();
    ShowIcon(usable);
    if (!usable) {
        // Seen from inside, an unusable door vanishes, while a usable one takes the shop's fade
        // value below.
        if (PlayerInMyShop()) ChangeFade(0);
        return;
    }
    if (PlayerInMyShop()) ChangeFade(DoorFadeParam());
    InputManager* input = InputManager::Require();
    if (!input || !input->GetKeyDown_Interactive(true)) return;
    PlayerStateManager* states = PlayerStateManager::Instance();
    if (states && states->CheckNormal()) Entering();
    if (PlayerInMyShop()) {
        ChangeFade(DoorFadeParam());
        Exiting();
    }
}

void Door::Entering() {
    inEvent = true;
    enterThisDoor = true;
    if (startDoorSequence) startDoorSequence(*this, positions, true);
}

void Door::Exiting() {
    inEvent = true;
    // Doorway, then street. at() throws if fewer than two walk points were collected.
    if (startDoorSequence) startDoorSequence(*this, {positions.at(1), positions.at(0)}, false);
}

void Door::Unactive() {
    if (boxCollider) boxCollider->SetEnabled(false);
}

void Door::ResetEvent(const std::any& payload) {
    Shop* const* sent = std::any_cast<Shop*>(&payload);
    // A payload that isn't a Shop* counts as null, and null matches a door that has no Shop.
    Shop* from = sent ? *sent : nullptr;
    if (from == shop.get()) inEvent = false;
}

void Door::ChangeFade(float param) {
    // Also resets any tint to white: param is the alpha, 0 invisible and 1 opaque.
    for (auto& sprite : spriteRenderers)
        if (sprite) sprite->color = engine::Color{1, 1, 1, param};
}

void Door::SetSemitransparent() {
    // Set by Entering, so only the door just walked through fades, and once per entry.
    if (!enterThisDoor) return;
    ChangeFade(DoorFadeParam());
    enterThisDoor = false;
}

void Door::ShowIcon(bool isShow) {
    if (openIcon && openIcon->activeSelf() != isShow) openIcon->SetActive(isShow);
}
