/*
 * A sequence step that exchanges an animator's clip when its turn comes, so steps queued after it
 * run with the replacement in place.
 */
#pragma once
#include <memory>
#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Ref.h"
#include "game/sequences/EventActionAbstract.h"

// Swaps, on this animator only, the clip named `stateName` for `animationClip`.
class AnimationClipAddAction : public EventSystem::EventActionAbstract {
public:
    engine::Ref<engine::Animator> animator;
    std::string stateName;
    // Shared ownership keeps the clip alive while the step waits in the queue.
    std::shared_ptr<const engine::AnimationClip> animationClip;

    AnimationClipAddAction(engine::Animator* animator, std::string stateName,
                           std::shared_ptr<const engine::AnimationClip> animationClip);
    void Handle() override;
};
