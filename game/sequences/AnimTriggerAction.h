#pragma once
#include <string>

#include "engine/animation/Animator.h"
#include "engine/scene/Ref.h"
#include "game/sequences/EventActionAbstract.h"

// Sets a trigger; with layerIndex >= 0 waits until the state it leads to has played.
class AnimTriggerAction : public EventSystem::EventActionAbstract {
public:
    engine::Ref<engine::Animator> animator;
    std::string paramName;
    int layerIndex;

    AnimTriggerAction(engine::Animator* animator, std::string paramName, int layerIndex);
    void Handle() override;
};
