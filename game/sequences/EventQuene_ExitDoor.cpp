/*
 * Brings the target out of a shop: the interior is put away first, then the door opens and the
 * figure walks through two points. StartQuene builds the whole chain before starting it, so
 * pointers, points and both wait times are read at that moment. The cover is not set here; it
 * carries over from EventQuene_EnterDoor and is cleared near the end.
 */
#include "game/sequences/EventQuene_ExitDoor.h"

#include <memory>

#include "game/core/DEF.h"
#include "game/core/PlayerState.h"
#include "game/player/PlayerController.h"
#include "game/player/Umbrella.h"
#include "game/sequences/AnimBoolAction.h"
#include "game/sequences/AudioAction.h"
#include "game/sequences/EventControl.h"
#include "game/sequences/FlipAction.h"
#include "game/sequences/HaveProtectAction.h"
#include "game/sequences/MoveAction.h"
#include "game/sequences/ObjectActiveAction.h"
#include "game/sequences/OpenUmbrellaAction.h"
#include "game/sequences/SendEventAction.h"
#include "game/sequences/WaitAction.h"

using std::make_shared;

EventQuene_ExitDoor::EventQuene_ExitDoor(engine::GameObject* target_, std::vector<engine::Vec2> positions_,
                                         engine::Animator* door_, engine::Animator* playerAnimator_,
                                         engine::GameObject* shopIcon_, DoorShop shop_)
    : target(target_),
      positions(std::move(positions_)),
      door(door_),
      playerAnimator(playerAnimator_),
      shopIcon(shopIcon_),
      shop(std::move(shop_)) {}

namespace {

// Finds the umbrella object through the player, or gives null when either is missing. Null is fine
// for the caller, as ObjectActiveAction skips it and still ends its step.
engine::GameObject* FigureUmbrella() {
    PlayerController* player = PlayerController::Require();
    Umbrella* umbrella = player ? player->umbrella() : nullptr;
    return umbrella ? umbrella->gameObject() : nullptr;
}

}  // namespace

void EventQuene_ExitDoor::StartQuene() {
    engine::GameObject* t = target.get();
    engine::Animator* player = playerAnimator.get();
    // Throws on fewer than two points, before a queue is opened.
    engine::Vec2 p0 = positions.at(0);
    engine::Vec2 p1 = positions.at(1);
    EventSystem::EventContainer* c = EventSystem::EventControl::StartNewQueue();
    c->name = "EventQuene_ExitDoor";
    // ExitDoorStart goes out before the shopFadetime wait, which gives its listeners that long
    // before the collider and interior are switched off. With the defaults, the two waits ahead of
    // the walk add up to 1 + 0.3 = 1.3 seconds. FigureUmbrella() is called while the chain is
    // built, not when its step runs. Cover ends after the umbrella is unfolded and just before
    // Normal, so the figure is not exposed while control is still withheld.
    c->Append(make_shared<SendEventAction>(DEF::Event_PlayerState, std::any(PlayerState::Event)))
        ->Append(make_shared<OpenUmbrellaAction>(true))
        ->Append(make_shared<SendEventAction>(DEF::Event_ExitDoorStart, shop.shop))
        ->Append(make_shared<WaitAction>(shopFadetime))
        ->Append(make_shared<ObjectActiveAction>(shop.insideCollider.get(), false))
        ->Append(make_shared<ObjectActiveAction>(shop.inside.get(), false))
        ->Append(make_shared<AnimBoolAction>(door.get(), "Open", true, -1))
        ->Append(make_shared<AudioAction>(SoundEffectType::Door, "DoorOpen"))
        ->Append(make_shared<WaitAction>(time))
        ->Append(make_shared<ObjectActiveAction>(FigureUmbrella(), true))
        ->Append(make_shared<FlipAction>(t, p0))
        ->Append(make_shared<MoveAction>(t, p0, player, DEF::Walk))
        ->Append(make_shared<FlipAction>(t, p1))
        ->Append(make_shared<MoveAction>(t, p1, player, DEF::Walk))
        ->Append(make_shared<AnimBoolAction>(door.get(), "Open", false, -1))
        ->Append(make_shared<AnimBoolAction>(player, DEF::UmbrellaFold, false, -1))
        ->Append(make_shared<WaitAction>(0.3f))
        ->Append(make_shared<HaveProtectAction>(false))
        ->Append(make_shared<SendEventAction>(DEF::Event_PlayerState, std::any(PlayerState::Normal)));
    c->StartEvent();
}
