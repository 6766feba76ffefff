/*
 * Returns a seated target to the ground and to the Normal state through a short queue. It relies
 * on the cover set by EventQuene_EnterBench and is the side that clears it.
 */
#include "game/sequences/EventQuene_ExitBench.h"

#include <any>
#include <memory>

#include "game/core/DEF.h"
#include "game/core/PlayerState.h"
#include "game/sequences/AnimBoolAction.h"
#include "game/sequences/ChangePositionAction.h"
#include "game/sequences/EventControl.h"
#include "game/sequences/HaveProtectAction.h"
#include "game/sequences/SendEventAction.h"
#include "game/sequences/WaitAction.h"

using std::make_shared;

// Keeps the seat's x and drops to height 0: a seat at (4, 1.5) gives (4, 0), the same point the
// way in walked to.
EventQuene_ExitBench::EventQuene_ExitBench(engine::GameObject* target_, engine::Vec2 sitPosition,
                                           engine::Animator* playerAnimator_)
    : target(target_), standPosition{sitPosition.x, 0}, playerAnimator(playerAnimator_) {}

// The shelter is still on from sitting down.
void EventQuene_ExitBench::StartQuene() {
    EventSystem::EventContainer* c = EventSystem::EventControl::StartNewQueue();
    c->name = "EventQuene_ExitBench";
    // Cover goes just before Normal, after the 0.3 second wait, so the figure stays sheltered
    // while it stands up.
    c->Append(make_shared<SendEventAction>(DEF::Event_PlayerState, std::any(PlayerState::Event)))
        ->Append(make_shared<AnimBoolAction>(playerAnimator.get(), DEF::Sit, false, -1))
        ->Append(make_shared<ChangePositionAction>(target.get(), standPosition))
        ->Append(make_shared<WaitAction>(0.3f))
        ->Append(make_shared<HaveProtectAction>(false))
        ->Append(make_shared<SendEventAction>(DEF::Event_PlayerState, std::any(PlayerState::Normal)));
    c->StartEvent();
}
