#pragma once
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/math/Vec2.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/sequences/EventQueueAbstract.h"

// The umbrella repair at a checkpoint: walk in, open the point, report the umbrella recovered,
// play the repair, walk back out and return control.
class EventQuene_UmbrellaRecoveryPoint : public EventSystem::EventQueueAbstract {
public:
    engine::Ref<engine::GameObject> target;
    std::vector<engine::Vec2> positions;
    engine::Ref<engine::Animator> playerAnimator;
    engine::Ref<engine::Animator> curAnimator;

    EventQuene_UmbrellaRecoveryPoint(engine::GameObject* target, std::vector<engine::Vec2> positions,
                                     engine::Animator* playerAnimator, engine::Animator* curAnimator);
    void StartQuene() override;
};
