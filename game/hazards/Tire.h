#pragma once
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

// One wheel of a vehicle, with the animation of its water spray. Rolling through a road puddle
// (an area tagged "Water") it throws the spray and the puddle's splash onto the pavement.
class Tire : public engine::Component {
public:
    engine::Ref<engine::Animator> sprayAnim;

    void PlaySprayAnim();

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;
};
