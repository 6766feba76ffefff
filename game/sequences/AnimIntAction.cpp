/*
 * Sets an integer parameter and ends the step in the same call, without waiting for an animation.
 */
#include "game/sequences/AnimIntAction.h"

AnimIntAction::AnimIntAction(engine::Animator* animator_, std::string paramName_, int value_)
    : animator(animator_), paramName(std::move(paramName_)), value(value_) {}

void AnimIntAction::Handle() {
    animator->SetInteger(paramName, value);
    EventEnd();
}
