/*
 * Fills a fresh queue with three steps and starts it, replacing whatever container was current.
 * The steps run in the order appended: protection, the Event state, then the animator's bool,
 * whose layer of -1 means no waiting.
 */
#include "game/sequences/EventQuene_EndingStart.h"

#include <any>
#include <memory>

#include "game/core/DEF.h"
#include "game/core/PlayerState.h"
#include "game/sequences/AnimBoolAction.h"
#include "game/sequences/EventControl.h"
#include "game/sequences/HaveProtectAction.h"
#include "game/sequences/SendEventAction.h"

using std::make_shared;

EventQuene_EndingStart::EventQuene_EndingStart(engine::Animator* playerAnimator_) : playerAnimator(playerAnimator_) {}

void EventQuene_EndingStart::StartQuene() {
    EventSystem::EventContainer* c = EventSystem::EventControl::StartNewQueue();
    c->name = "EventQuene_EndingStart";
    c->Append(make_shared<HaveProtectAction>(true))
        ->Append(make_shared<SendEventAction>(DEF::Event_PlayerState, std::any(PlayerState::Event)))
        ->Append(make_shared<AnimBoolAction>(playerAnimator.get(), "StartEnding", true, -1));
    // Started only after all steps are queued, since an action that ends at once takes the next
    // one immediately.
    c->StartEvent();
}
