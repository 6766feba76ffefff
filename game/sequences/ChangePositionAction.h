/*
 * A sequence step that puts an object at a position given when the step is built; the object must
 * still exist when its turn comes.
 */
#pragma once
#include "engine/math/Vec2.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/sequences/EventActionAbstract.h"

class ChangePositionAction : public EventSystem::EventActionAbstract {
public:
    engine::Ref<engine::GameObject> target;
    engine::Vec2 postion;

    ChangePositionAction(engine::GameObject* target, engine::Vec2 postion);
    void Handle() override;
};
