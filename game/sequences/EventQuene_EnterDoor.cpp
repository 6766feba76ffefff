/*
 * Takes the target through a door by queueing two or three walks with the door and umbrella steps
 * between them. StartQuene reads the points and builds the whole chain before starting it, so
 * changing the members afterwards does not alter a running sequence. The cover set first is still
 * on at the end; EventQuene_ExitDoor removes it.
 */
#include "game/sequences/EventQuene_EnterDoor.h"

#include <memory>

#include "game/core/DEF.h"
#include "game/core/PlayerState.h"
#include "game/sequences/AnimBoolAction.h"
#include "game/sequences/AudioAction.h"
#include "game/sequences/EventControl.h"
#include "game/sequences/FlipAction.h"
#include "game/sequences/HaveProtectAction.h"
#include "game/sequences/MoveAction.h"
#include "game/sequences/ObjectActiveAction.h"
#include "game/sequences/SendEventAction.h"
#include "game/sequences/WaitAction.h"

using std::make_shared;

EventQuene_EnterDoor::EventQuene_EnterDoor(engine::GameObject* target_, std::vector<engine::Vec2> positions_,
                                           engine::Animator* door_, engine::Animator* playerAnimator_,
                                           engine::GameObject* shopIcon_, DoorShop shop_)
    : target(target_),
      positions(std::move(positions_)),
      door(door_),
      playerAnimator(playerAnimator_),
      shopIcon(shopIcon_),
      shop(std::move(shop_)) {}

void EventQuene_EnterDoor::StartQuene() {
    engine::GameObject* t = target.get();
    engine::Animator* player = playerAnimator.get();
    // at() throws when there are fewer than two points, and does so before a queue is opened, so
    // no half-filled one is left.
    engine::Vec2 p0 = positions.at(0);
    engine::Vec2 p1 = positions.at(1);
    EventSystem::EventContainer* c = EventSystem::EventControl::StartNewQueue();
    c->name = "EventQuene_EnterDoor";
    // The walks take their durations now, from where the target stands before the first step: at
    // speed 2, points 2.2 and 4.4 units away get 1 and 2 seconds.
    c->Append(make_shared<HaveProtectAction>(true))
        ->Append(make_shared<SendEventAction>(DEF::Event_PlayerState, std::any(PlayerState::Event)))
        ->Append(make_shared<FlipAction>(t, p0))
        ->Append(make_shared<MoveAction>(t, p0, player, DEF::Walk))
        ->Append(make_shared<AnimBoolAction>(door.get(), "Open", true, -1))
        ->Append(make_shared<AudioAction>(SoundEffectType::Door, "DoorOpen"))
        ->Append(make_shared<AnimBoolAction>(player, DEF::UmbrellaFold, true, 1))
        ->Append(make_shared<FlipAction>(t, p1))
        ->Append(make_shared<MoveAction>(t, p1, player, DEF::Walk))
        ->Append(make_shared<AnimBoolAction>(door.get(), "Open", false, -1));
    // With two points a 0.3 second pause stands in for the last walk. Points after the third are
    // ignored.
    if (positions.size() >= 3) c->Append(make_shared<MoveAction>(t, positions[2], player, DEF::Walk));
    else c->Append(make_shared<WaitAction>(0.3f));
    // The collider step precedes both events, so it has been handled by the time InShop and the
    // finish event go out.
    c->Append(make_shared<ObjectActiveAction>(shop.insideCollider.get(), true))
        ->Append(make_shared<SendEventAction>(DEF::Event_PlayerState, std::any(PlayerState::InShop)))
        ->Append(make_shared<SendEventAction>(DEF::Event_EnterDoorFinish, shop.shop));
    c->StartEvent();
}
