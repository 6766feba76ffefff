/*
 * Triggers the named event with the payload stored at construction, then ends the step.
 */
#include "game/sequences/SendEventAction.h"

#include "game/core/EventCenter.h"

SendEventAction::SendEventAction(std::string name_, std::any param_)
    : name(std::move(name_)), param(std::move(param_)) {}

void SendEventAction::Handle() {
    // The explicit std::any keeps the call in one form whatever the payload holds.
    EventCenter::Instance().EventTrigger<std::any>(name, param);
    EventEnd();
}
