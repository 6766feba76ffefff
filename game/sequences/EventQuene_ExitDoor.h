#pragma once
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/math/Vec2.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/sequences/DoorShop.h"
#include "game/sequences/EventQueueAbstract.h"

// Out of a shop: the shop fades, its interior goes, the door opens, the umbrella comes back and the
// figure walks out through the door's points (passed in leaving order), then gets control again.
class EventQuene_ExitDoor : public EventSystem::EventQueueAbstract {
public:
    engine::Ref<engine::GameObject> target;
    std::vector<engine::Vec2> positions;
    engine::Ref<engine::Animator> door;
    engine::Ref<engine::Animator> playerAnimator;
    engine::Ref<engine::GameObject> shopIcon;
    DoorShop shop;
    float shopFadetime = 1;
    float time = 0.3f;

    EventQuene_ExitDoor(engine::GameObject* target, std::vector<engine::Vec2> positions, engine::Animator* door,
                        engine::Animator* playerAnimator, engine::GameObject* shopIcon, DoorShop shop);
    void StartQuene() override;
};
