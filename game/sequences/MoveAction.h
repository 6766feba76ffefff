#pragma once
#include <string>

#include "engine/animation/Animator.h"
#include "engine/math/Vec2.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/sequences/EventActionAbstract.h"

// Walks the target to `postion` linearly, holding the bool `param` true meanwhile. The duration is
// fixed at construction from where the target stands then and the walking speed x 1.1.
class MoveAction : public EventSystem::EventActionAbstract {
public:
    engine::Ref<engine::GameObject> target;
    engine::Vec2 postion;
    engine::Ref<engine::Animator> animator;
    std::string param;
    float time = -1;

    MoveAction(engine::GameObject* target, engine::Vec2 postion, engine::Animator* animator, std::string param);
    void Handle() override;
};
