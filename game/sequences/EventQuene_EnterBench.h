#pragma once
#include <any>

#include "engine/animation/Animator.h"
#include "engine/math/Vec2.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/sequences/EventQueueAbstract.h"

// Onto a bench: umbrella up, walk to the spot on the ground below the seat, hop onto the seat, sit
// down and report the bench taken.
class EventQuene_EnterBench : public EventSystem::EventQueueAbstract {
public:
    engine::Ref<engine::GameObject> target;
    engine::Vec2 sitPosition;
    engine::Vec2 walkPosition;
    engine::Ref<engine::Animator> playerAnimator;
    // The bench as the bus's listeners receive it.
    std::any bench;

    EventQuene_EnterBench(engine::GameObject* target, engine::Vec2 sitPosition, engine::Animator* playerAnimator,
                          std::any bench);
    void StartQuene() override;
};
