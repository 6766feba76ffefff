/*
 * Puts the replacement clip on the animator and goes straight on to the next step, without waiting
 * for the clip to play.
 */
#include "game/sequences/AnimationClipAddAction.h"

AnimationClipAddAction::AnimationClipAddAction(engine::Animator* animator_, std::string stateName_,
                                               std::shared_ptr<const engine::AnimationClip> animationClip_)
    : animator(animator_), stateName(std::move(stateName_)), animationClip(std::move(animationClip_)) {}

void AnimationClipAddAction::Handle() {
    animator->OverrideClip(stateName, animationClip);
    EventEnd();
}
