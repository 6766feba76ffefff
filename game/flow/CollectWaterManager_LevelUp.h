#pragma once
#include <map>

#include "game/core/FrameOrder.h"
#include "game/core/MonoSingleton.h"

// A second wetness meter whose capacity grows with the water gathered; a scene may hold it instead
// of the main meter. It fails the run every frame the water stays above the capacity. The HUD reads
// its fields each frame.
class CollectWaterManager_LevelUp : public MonoSingleton<CollectWaterManager_LevelUp> {
public:
    std::map<int, float> collectwaterLevel{{1, 1.f}, {2, 1.5f}, {3, 2.5f}, {4, 4.f}, {5, 6.f}};
    std::map<int, float> needwaterLevel{{2, 5.f}, {3, 10.f}, {4, 20.f}, {5, 59.f}};
    int level = 1;
    float curWater = 0;
    float curCollectWater = 0;
    float perSecondCollectRain = 0.2f;
    float perSecondRecoverWet = 0.2f;

    // After the figure: the meter reads this frame's roof test and pose.
    int ExecutionOrder() const override { return FrameOrder::WaterMeter; }

    // The water to gather for the next level; at the last level, the last need.
    float NextNeed() const;
    float Capacity() const { return collectwaterLevel.at(level); }

protected:
    void Update() override;

private:
    void Gather();
};
