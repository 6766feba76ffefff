/*
 * Moves the target in a single jump and ends the step in the same call.
 */
#include "game/sequences/ChangePositionAction.h"

ChangePositionAction::ChangePositionAction(engine::GameObject* target_, engine::Vec2 postion_)
    : target(target_), postion(postion_) {}

void ChangePositionAction::Handle() {
    target->transform()->SetPosition(postion);
    EventEnd();
}
