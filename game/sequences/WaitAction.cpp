/*
 * Ends its step from a timer callback instead of inside Handle.
 */
#include "game/sequences/WaitAction.h"

#include "engine/tween/Timer.h"

WaitAction::WaitAction(float time_) : time(time_) {}

void WaitAction::Handle() {
    // The captured pointer keeps this action alive until the timer fires; the action must be owned
    // by a shared_ptr.
    auto self = shared_from_this();
    engine::Timer::After(
        time, [self] { self->EventEnd(); }, true);
}
