/*
 * A sequence step that writes an integer to an animator parameter; the value is given when the
 * step is built, but written only when its turn comes.
 */
#pragma once
#include <string>

#include "engine/animation/Animator.h"
#include "engine/scene/Ref.h"
#include "game/sequences/EventActionAbstract.h"

class AnimIntAction : public EventSystem::EventActionAbstract {
public:
    engine::Ref<engine::Animator> animator;
    std::string paramName;
    int value;

    AnimIntAction(engine::Animator* animator, std::string paramName, int value);
    void Handle() override;
};
