#pragma once
#include <string>

#include "engine/animation/Animator.h"
#include "engine/scene/Ref.h"
#include "game/sequences/EventActionAbstract.h"

// Sets a bool parameter; with layerIndex >= 0 waits until the state it leads to has played.
// Closing a door ("Open" false on an object named "...Door...") plays "DoorClose" 0.2 s later.
class AnimBoolAction : public EventSystem::EventActionAbstract {
public:
    engine::Ref<engine::Animator> animator;
    std::string paramName;
    bool isTure;
    int layerIndex;

    AnimBoolAction(engine::Animator* animator, std::string paramName, bool valueTrue, int layerIndex);
    void Handle() override;
};
