/*
 * Runs the umbrella repair as a single queue: in from the first point to the second, then back out
 * to the first. Two animators are driven, the player's for the walks and the point's for opening,
 * closing and repairing. Unlike the bench, door and drying box pairs, this sequence both sets and
 * clears the cover itself, so it leaves none behind.
 */
#include "game/sequences/EventQuene_UmbrellaRecoveryPoint.h"

#include <any>
#include <memory>

#include "game/core/DEF.h"
#include "game/core/PlayerState.h"
#include "game/sequences/AnimBoolAction.h"
#include "game/sequences/AnimIntAction.h"
#include "game/sequences/AnimTriggerAction.h"
#include "game/sequences/EventControl.h"
#include "game/sequences/FlipAction.h"
#include "game/sequences/HaveProtectAction.h"
#include "game/sequences/MoveAction.h"
#include "game/sequences/SendEventAction.h"
#include "game/sequences/WaitAction.h"

using std::make_shared;

EventQuene_UmbrellaRecoveryPoint::EventQuene_UmbrellaRecoveryPoint(engine::GameObject* target_,
                                                                   std::vector<engine::Vec2> positions_,
                                                                   engine::Animator* playerAnimator_,
                                                                   engine::Animator* curAnimator_)
    : target(target_), positions(std::move(positions_)), playerAnimator(playerAnimator_), curAnimator(curAnimator_) {}

void EventQuene_UmbrellaRecoveryPoint::StartQuene() {
    engine::GameObject* t = target.get();
    engine::Animator* player = playerAnimator.get();
    engine::Animator* point = curAnimator.get();
    // p0 is used twice, for arriving and for leaving. at() throws if either point is absent,
    // before a queue is opened.
    engine::Vec2 p0 = positions.at(0);
    engine::Vec2 p1 = positions.at(1);
    EventSystem::EventContainer* c = EventSystem::EventControl::StartNewQueue();
    c->name = "EventQuene_UmbrellaRecoveryPoint";
    // The point is opened ahead of the walk to p1, closed around the repair and opened again for
    // the way out, so the order of the "Open" steps must follow the walks. The recovery event
    // carries an empty payload and is sent before "Repairing" is triggered. The figure is turned
    // once, towards p0. Cover is cleared just before Normal, after the last wait.
    c->Append(make_shared<HaveProtectAction>(true))
        ->Append(make_shared<SendEventAction>(DEF::Event_PlayerState, std::any(PlayerState::Event)))
        ->Append(make_shared<AnimIntAction>(player, DEF::UmbrellaState, 1))
        ->Append(make_shared<FlipAction>(t, p0))
        ->Append(make_shared<MoveAction>(t, p0, player, DEF::Walk))
        ->Append(make_shared<AnimBoolAction>(point, "Open", true, 0))
        ->Append(make_shared<MoveAction>(t, p1, player, DEF::Walk))
        ->Append(make_shared<AnimBoolAction>(point, "Open", false, 0))
        ->Append(make_shared<SendEventAction>(DEF::Event_RevocerDurability))
        ->Append(make_shared<AnimTriggerAction>(point, "Repairing", 0))
        ->Append(make_shared<AnimBoolAction>(point, "Open", true, 0))
        ->Append(make_shared<MoveAction>(t, p0, player, DEF::Walk))
        ->Append(make_shared<AnimBoolAction>(point, "Open", false, 0))
        ->Append(make_shared<WaitAction>(0.3f))
        ->Append(make_shared<HaveProtectAction>(false))
        ->Append(make_shared<SendEventAction>(DEF::Event_PlayerState, std::any(PlayerState::Normal)));
    c->StartEvent();
}
