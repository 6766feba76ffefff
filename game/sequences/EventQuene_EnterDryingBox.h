#pragma once
#include <any>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/math/Vec2.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/sequences/EventQueueAbstract.h"

// Into a drying box: walk up, fold the umbrella and hang it in the box, step in and report the box
// taken.
class EventQuene_EnterDryingBox : public EventSystem::EventQueueAbstract {
public:
    engine::Ref<engine::GameObject> target;
    engine::Ref<engine::GameObject> umbrellaInBox;
    std::vector<engine::Vec2> positions;
    engine::Ref<engine::Animator> furball;
    // The drying box as the bus's listeners receive it.
    std::any dryingBox;

    EventQuene_EnterDryingBox(engine::GameObject* target, engine::GameObject* umbrellaInBox,
                              std::vector<engine::Vec2> positions, engine::Animator* furball, std::any dryingBox);
    void StartQuene() override;
};
