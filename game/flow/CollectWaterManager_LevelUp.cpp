/*
 * Gathers water, fails the run above the current level's capacity and raises the level once enough
 * is gathered. Ponding, splashing and drying exclude one another within a frame.
 */
#include "game/flow/CollectWaterManager_LevelUp.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "game/core/DEF.h"
#include "game/core/EventCenter.h"
#include "game/hazards/Car.h"
#include "game/player/PlayerCollision.h"
#include "game/player/PlayerController.h"

HOMEWARD_COMPONENT(CollectWaterManager_LevelUp);

void CollectWaterManager_LevelUp::Update() {
    Gather();
    // Tested before the level can rise, so water above the old capacity fails even in the frame
    // that would have enlarged it.
    if (curWater > Capacity()) EventCenter::Instance().EventTrigger(DEF::Event_GameOver);
    // The last level has no next one: the meter stops growing there.
    if (!collectwaterLevel.contains(level + 1) || curCollectWater <= NextNeed()) return;
    // Each level's need is counted from zero, so any surplus is dropped.
    curCollectWater = 0;
    ++level;
}

void CollectWaterManager_LevelUp::Gather() {
    float dt = engine::Time::deltaTime();
    PlayerCollision* collision = PlayerCollision::Require();
    PlayerController* player = PlayerController::Require();
    if (!collision || !player) return;
    if (player->InPonding()) {
        curWater += perSecondCollectRain * dt;
        curCollectWater += perSecondCollectRain * dt;
    } else if (collision->inSplashing) {
        // A splash whose vehicle is not known yet adds nothing this frame.
        float rate = collision->curVehicle ? collision->curVehicle->preSecondAddWater : 0;
        curWater += rate * dt;
        curCollectWater += rate * dt;
    } else if (curWater > 0) {
        curWater -= perSecondRecoverWet * dt;
    }
}

float CollectWaterManager_LevelUp::NextNeed() const {
    auto next = needwaterLevel.find(level + 1);
    // At level 5 there is no entry for 6, so the last need, 59, is returned; the map must not be
    // empty.
    return next != needwaterLevel.end() ? next->second : needwaterLevel.rbegin()->second;
}
