#pragma once
#include "engine/animation/Animator.h"
#include "engine/scene/Ref.h"
#include "game/sequences/EventQueueAbstract.h"

// The first step of the finale: the figure is sheltered and taken out of the player's hands, and
// its own animations carry the ending on from "StartEnding".
class EventQuene_EndingStart : public EventSystem::EventQueueAbstract {
public:
    engine::Ref<engine::Animator> playerAnimator;

    explicit EventQuene_EndingStart(engine::Animator* playerAnimator);
    void StartQuene() override;
};
