/*
 * Moves the target into a drying box and its umbrella from hand to box, as a queue built in full
 * and then started. The first point is where the umbrella is folded, the second is inside.
 * InDryingBox is sent before the finish event, so the state change comes ahead of the box's own
 * report. The cover is left on for EventQuene_ExitDryingBox to remove.
 */
#include "game/sequences/EventQuene_EnterDryingBox.h"

#include <memory>

#include "game/core/DEF.h"
#include "game/core/PlayerState.h"
#include "game/sequences/AnimBoolAction.h"
#include "game/sequences/EventControl.h"
#include "game/sequences/FlipAction.h"
#include "game/sequences/HaveProtectAction.h"
#include "game/sequences/MoveAction.h"
#include "game/sequences/ObjectActiveAction.h"
#include "game/sequences/OpenUmbrellaAction.h"
#include "game/sequences/SendEventAction.h"
#include "game/sequences/WaitAction.h"

using std::make_shared;

EventQuene_EnterDryingBox::EventQuene_EnterDryingBox(engine::GameObject* target_, engine::GameObject* umbrellaInBox_,
                                                     std::vector<engine::Vec2> positions_, engine::Animator* furball_,
                                                     std::any dryingBox_)
    : target(target_),
      umbrellaInBox(umbrellaInBox_),
      positions(std::move(positions_)),
      furball(furball_),
      dryingBox(std::move(dryingBox_)) {}

void EventQuene_EnterDryingBox::StartQuene() {
    engine::GameObject* t = target.get();
    engine::Animator* figure = furball.get();
    // Both points are required; at() throws on a shorter list before a queue is opened.
    engine::Vec2 p0 = positions.at(0);
    engine::Vec2 p1 = positions.at(1);
    EventSystem::EventContainer* c = EventSystem::EventControl::StartNewQueue();
    c->name = "EventQuene_EnterDryingBox";
    // Cover comes on after the fold but before OpenUmbrellaAction(false), so the figure is
    // sheltered by the time its umbrella goes. The figure's umbrella is switched off before the
    // one in the box is switched on, which keeps the two from showing together.
    c->Append(make_shared<SendEventAction>(DEF::Event_PlayerState, std::any(PlayerState::Event)))
        ->Append(make_shared<FlipAction>(t, p0))
        ->Append(make_shared<MoveAction>(t, p0, figure, DEF::Walk))
        ->Append(make_shared<AnimBoolAction>(figure, DEF::UmbrellaFold, true, -1))
        ->Append(make_shared<HaveProtectAction>(true))
        ->Append(make_shared<WaitAction>(0.3f))
        ->Append(make_shared<OpenUmbrellaAction>(false))
        ->Append(make_shared<ObjectActiveAction>(umbrellaInBox.get(), true))
        ->Append(make_shared<MoveAction>(t, p1, figure, DEF::Walk))
        ->Append(make_shared<SendEventAction>(DEF::Event_PlayerState, std::any(PlayerState::InDryingBox)))
        ->Append(make_shared<SendEventAction>(DEF::Event_EnterDryingBoxFinish, dryingBox));
    c->StartEvent();
}
