#pragma once
#include <any>

#include "engine/animation/Animator.h"
#include "engine/math/Vec2.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/sequences/EventQueueAbstract.h"

// Out of a drying box: step back out, take the umbrella from the box, open it and report the box
// left.
class EventQuene_ExitDryingBox : public EventSystem::EventQueueAbstract {
public:
    engine::Ref<engine::GameObject> target;
    engine::Ref<engine::GameObject> umbrellaInBox;
    engine::Vec2 position;
    engine::Ref<engine::Animator> furball;
    // The drying box as the bus's listeners receive it.
    std::any dryingBox;

    EventQuene_ExitDryingBox(engine::GameObject* target, engine::GameObject* umbrellaInBox, engine::Vec2 position,
                             engine::Animator* furball, std::any dryingBox);
    void StartQuene() override;
};
