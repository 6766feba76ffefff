/*
 * Sets the trigger, then ends the step at once for a negative layer or after AnimationWait
 * otherwise.
 */
#include "game/sequences/AnimTriggerAction.h"

#include "engine/log/Log.h"
#include "game/sequences/AnimationWait.h"

AnimTriggerAction::AnimTriggerAction(engine::Animator* animator_, std::string paramName_, int layerIndex_)
    : animator(animator_), paramName(std::move(paramName_)), layerIndex(layerIndex_) {}

void AnimTriggerAction::Handle() {
    engine::Log::Write("paramName=====================" + paramName);
    animator->SetTrigger(paramName);
    if (layerIndex < 0) {
        EventEnd();
        return;
    }
    // The container has already popped this action, so the callback's copy keeps it alive until
    // EventEnd.
    auto self = shared_from_this();
    AnimationWait::Start(animator.get(), layerIndex, [self] { self->EventEnd(); });
}
