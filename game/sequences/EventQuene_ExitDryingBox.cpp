/*
 * Reverses the drying box entry: the target walks to a single point, the umbrella goes from box to
 * figure, and the state returns to Normal. StartQuene builds the chain in one go and starts it.
 * The cover is already on from EventQuene_EnterDryingBox and is dropped here.
 */
#include "game/sequences/EventQuene_ExitDryingBox.h"

#include <memory>

#include "game/core/DEF.h"
#include "game/core/PlayerState.h"
#include "game/sequences/AnimBoolAction.h"
#include "game/sequences/EventControl.h"
#include "game/sequences/HaveProtectAction.h"
#include "game/sequences/MoveAction.h"
#include "game/sequences/ObjectActiveAction.h"
#include "game/sequences/OpenUmbrellaAction.h"
#include "game/sequences/SendEventAction.h"
#include "game/sequences/WaitAction.h"

using std::make_shared;

EventQuene_ExitDryingBox::EventQuene_ExitDryingBox(engine::GameObject* target_, engine::GameObject* umbrellaInBox_,
                                                   engine::Vec2 position_, engine::Animator* furball_,
                                                   std::any dryingBox_)
    : target(target_),
      umbrellaInBox(umbrellaInBox_),
      position(position_),
      furball(furball_),
      dryingBox(std::move(dryingBox_)) {}

void EventQuene_ExitDryingBox::StartQuene() {
    EventSystem::EventContainer* c = EventSystem::EventControl::StartNewQueue();
    c->name = "EventQuene_ExitDryingBox";
    // The umbrella in the box is switched off before the figure's is switched on, so the two do
    // not show together. Cover lasts until the umbrella is unfolded and the 0.3 second wait is
    // over. The finish event comes after Normal, so the state change has already been sent when
    // the box is reported left.
    c->Append(make_shared<SendEventAction>(DEF::Event_PlayerState, std::any(PlayerState::Event)))
        ->Append(make_shared<MoveAction>(target.get(), position, furball.get(), DEF::Walk))
        ->Append(make_shared<ObjectActiveAction>(umbrellaInBox.get(), false))
        ->Append(make_shared<OpenUmbrellaAction>(true))
        ->Append(make_shared<AnimBoolAction>(furball.get(), DEF::UmbrellaFold, false, -1))
        ->Append(make_shared<WaitAction>(0.3f))
        ->Append(make_shared<HaveProtectAction>(false))
        ->Append(make_shared<SendEventAction>(DEF::Event_PlayerState, std::any(PlayerState::Normal)))
        ->Append(make_shared<SendEventAction>(DEF::Event_ExitDryingBoxFinish, dryingBox));
    c->StartEvent();
}
