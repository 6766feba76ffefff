/*
 * Runs a checkpoint from the player's key press to the repaired umbrella. Awake gathers the
 * walk-in points and subscribes to the recovery event; Update shows the icon and starts the
 * sequence; OnRecover answers the event by recording the checkpoint and scheduling the repair.
 * Every checkpoint hears the same event, so the shared usedPoint tells them apart.
 */
#include "game/flow/UmbrellaRecoveryPoint.h"

#include <memory>

#include "engine/scene/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/tween/Timer.h"
#include "game/core/DEF.h"
#include "game/core/EventCenter.h"
#include "game/flow/CollectWaterManager.h"
#include "game/flow/UmbrellaRecoveryPointManager.h"
#include "game/input/InputManager.h"
#include "game/player/PlayerCollision.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerStateManager.h"
#include "game/player/Umbrella.h"
#include "game/sequences/EventQuene_UmbrellaRecoveryPoint.h"

HOMEWARD_COMPONENT(UmbrellaRecoveryPoint);

namespace {
// The point whose sequence runs now: the recovery event carries no sender, and only the point the
// player used should record itself and repair the umbrella.
engine::Ref<UmbrellaRecoveryPoint> usedPoint;
}  // namespace

void UmbrellaRecoveryPoint::Reflect(engine::FieldVisitor& v) {
    v.Field("index", index);
    engine::ReflectRef(v, "arriveTransform", arriveTransform, "GameObject");
    engine::ReflectRef(v, "openIcon", openIcon, "GameObject");
    engine::ReflectRef(v, "umbrella", umbrella, "GameObject");
    v.Field("recoveryTime", recoveryTime);
}

void UmbrellaRecoveryPoint::Awake() {
    animator = gameObject()->GetComponentInChildren<engine::Animator>(true);
    positions.clear();
    // The walk starts at the checkpoint object itself, so its own name is tested as well as those
    // of its descendants.
    CollectPositions(gameObject());
    EventCenter::Instance().AddEventListener<std::any>(DEF::Event_RevocerDurability, this,
                                                       &UmbrellaRecoveryPoint::OnRecover);
}

void UmbrellaRecoveryPoint::CollectPositions(engine::GameObject* object) {
    const std::string& name = object->name;
    if (name.find("Position") != std::string::npos) {
        engine::Vec2 p = object->transform()->position();
        // A "Position" object at (4, 1.5) is stored as (4, 0), while one named "PositionVertical"
        // at the same place keeps its 1.5.
        if (name.find("Vertical") == std::string::npos) p.y = 0;
        positions.push_back(p);
        // The first match becomes the arrival marker unless the scene already set one. Parents are
        // visited before their children, so the order of the tree decides which object that is.
        if (!arriveTransform) arriveTransform = object;
    }
    for (engine::Transform* child : object->transform()->children()) CollectPositions(child->gameObject());
}

void UmbrellaRecoveryPoint::Update() {
    PlayerStateManager* states = PlayerStateManager::Instance();
    // The icon shows only while a press could work: the figure is in the area and its state passes
    // CheckNormal.
    if (!inCollider || !states || !states->CheckNormal()) {
        ShowIcon(false);
        return;
    }
    ShowIcon(true);
    InputManager* input = InputManager::Require();
    PlayerController* player = PlayerController::Require();
    if (!input || !player || !input->GetKeyDown_Interactive(true)) return;
    // Set before the sequence starts, so that OnRecover finds the right checkpoint however soon
    // the event comes.
    usedPoint = this;
    EventQuene_UmbrellaRecoveryPoint sequence(player->gameObject(), positions, player->PlayerAnimator(),
                                              animator.get());
    sequence.StartQuene();
}

void UmbrellaRecoveryPoint::ShowIcon(bool isShow) {
    // Compares first, because Update calls this every frame and the object should be switched only
    // on a change.
    if (openIcon && openIcon->activeSelf() != isShow) openIcon->SetActive(isShow);
}

void UmbrellaRecoveryPoint::OnRecover(const std::any&) {
    if (usedPoint && usedPoint.get() != this) return;
    // The checkpoint is recorded at once, while the repair, drying and warming wait half a second;
    // a restart within that time already uses the new index.
    if (UmbrellaRecoveryPointManager* points = UmbrellaRecoveryPointManager::Require()) points->SetRecoveryPoint(index);
    // Copied to a local so that the delayed function captures the number and does not read this
    // object when it runs.
    float fadeTime = recoveryTime;
    engine::Timer::After(
        0.5f,
        [fadeTime] {
            // The figure's objects are looked up when the delay ends, not when it starts, and
            // whichever is gone by then is skipped.
            if (PlayerCollision* collision = PlayerCollision::Instance())
                if (Umbrella* u = collision->GetUmbrella()) u->RecoverDurability(fadeTime);
            if (CollectWaterManager* water = CollectWaterManager::Instance()) {
                water->RecoverWater(false);
                water->RecoverFreezing(false);
            }
        },
        false, this);
}

std::string UmbrellaRecoveryPoint::ToString() const {
    return gameObject()->name + " (UmbrellaRecoveryPoint " + std::to_string(index) + ")";
}

// Uses the same event, object and method as the registration in Awake, so the event centre does
// not keep calling a destroyed checkpoint.
void UmbrellaRecoveryPoint::OnDestroy() {
    EventCenter::Instance().RemoveEventListener<std::any>(DEF::Event_RevocerDurability, this,
                                                          &UmbrellaRecoveryPoint::OnRecover);
}
