#pragma once
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

// One wheel of a vehicle, with the animation of its water spray.
class Tire : public engine::Component {
public:
    engine::Ref<engine::Animator> sprayAnim;

    void PlaySprayAnim();

    void Reflect(engine::FieldVisitor& v) override;
};
