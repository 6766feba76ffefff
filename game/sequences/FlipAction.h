#pragma once
#include "engine/math/Vec2.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/sequences/EventActionAbstract.h"

// Turns the target to face the x of `postion`, read when the action runs; equal x faces right.
class FlipAction : public EventSystem::EventActionAbstract {
public:
    engine::Ref<engine::GameObject> target;
    engine::Vec2 postion;

    FlipAction(engine::GameObject* target, engine::Vec2 postion);
    void Handle() override;
};
