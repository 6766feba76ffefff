#pragma once
#include "engine/animation/Animator.h"
#include "engine/math/Vec2.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/sequences/EventQueueAbstract.h"

// Off a bench: stand up onto the ground below the seat and, after a breath, walk on under the rain.
class EventQuene_ExitBench : public EventSystem::EventQueueAbstract {
public:
    engine::Ref<engine::GameObject> target;
    engine::Vec2 standPosition;
    engine::Ref<engine::Animator> playerAnimator;

    EventQuene_ExitBench(engine::GameObject* target, engine::Vec2 sitPosition, engine::Animator* playerAnimator);
    void StartQuene() override;
};
