/*
 * Seats the target by filling a queue with steps and starting it. The constructor fixes the
 * points; StartQuene turns them into actions that are created up front and run later, in the order
 * appended. Cover and the Event state come before the walk, and OnBench follows the sit step,
 * ahead of the finish event. The cover stays on afterwards, until EventQuene_ExitBench takes it
 * off.
 */
#include "game/sequences/EventQuene_EnterBench.h"

#include <memory>

#include "game/core/DEF.h"
#include "game/core/PlayerState.h"
#include "game/core/UmbrellaState.h"
#include "game/sequences/AnimBoolAction.h"
#include "game/sequences/ChangePositionAction.h"
#include "game/sequences/EventControl.h"
#include "game/sequences/FlipAction.h"
#include "game/sequences/HaveProtectAction.h"
#include "game/sequences/MoveAction.h"
#include "game/sequences/SendEventAction.h"
#include "game/sequences/UmbrellaStateAction.h"

using std::make_shared;

// The walk ends at the seat's x and height 0, so a seat at (4, 1.5) gives a walk point of (4, 0).
EventQuene_EnterBench::EventQuene_EnterBench(engine::GameObject* target_, engine::Vec2 sitPosition_,
                                             engine::Animator* playerAnimator_, std::any bench_)
    : target(target_),
      sitPosition(sitPosition_),
      walkPosition{sitPosition_.x, 0},
      playerAnimator(playerAnimator_),
      bench(std::move(bench_)) {}

void EventQuene_EnterBench::StartQuene() {
    engine::GameObject* t = target.get();
    engine::Animator* player = playerAnimator.get();
    EventSystem::EventContainer* c = EventSystem::EventControl::StartNewQueue();
    c->name = "EventQuene_EnterBench";
    // MoveAction sets its duration as it is built here: 3.3 units at speed 3 take 3.3 / (3 x 1.1)
    // = 1 second.
    c->Append(make_shared<HaveProtectAction>(true))
        ->Append(make_shared<SendEventAction>(DEF::Event_PlayerState, std::any(PlayerState::Event)))
        ->Append(make_shared<UmbrellaStateAction>(UmbrellaState::Up))
        ->Append(make_shared<FlipAction>(t, walkPosition))
        ->Append(make_shared<MoveAction>(t, walkPosition, player, DEF::Walk))
        ->Append(make_shared<ChangePositionAction>(t, sitPosition))
        ->Append(make_shared<AnimBoolAction>(player, DEF::Sit, true, 0))
        ->Append(make_shared<SendEventAction>(DEF::Event_PlayerState, std::any(PlayerState::OnBench)))
        ->Append(make_shared<SendEventAction>(DEF::Event_EnterBenchFinish, bench));
    c->StartEvent();
}
