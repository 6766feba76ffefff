#pragma once
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/math/Vec2.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/sequences/DoorShop.h"
#include "game/sequences/EventQueueAbstract.h"

// Through a door: walk up, open it, fold the umbrella, step in and close it behind, walk on to the
// third point when there is one, switch on the shop's inside collider and report the shop entered.
class EventQuene_EnterDoor : public EventSystem::EventQueueAbstract {
public:
    engine::Ref<engine::GameObject> target;
    std::vector<engine::Vec2> positions;
    engine::Ref<engine::Animator> door;
    engine::Ref<engine::Animator> playerAnimator;
    engine::Ref<engine::GameObject> shopIcon;
    DoorShop shop;

    EventQuene_EnterDoor(engine::GameObject* target, std::vector<engine::Vec2> positions, engine::Animator* door,
                         engine::Animator* playerAnimator, engine::GameObject* shopIcon, DoorShop shop);
    void StartQuene() override;
};
