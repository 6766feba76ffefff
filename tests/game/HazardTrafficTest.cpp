#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/World.h"
#include "game/hazards/VehicleManager.h"

namespace {

struct SpanCase {
    float span;
    VehicleDirection direction;
};

TEST(HazardTrafficTest, WaitLengthPicksTheSide) {
    for (SpanCase c : std::vector<SpanCase>{{5, VehicleDirection::Right},
                                            {4.7f, VehicleDirection::Left},
                                            {5.9f, VehicleDirection::Right},
                                            {6, VehicleDirection::Left},
                                            {0.5f, VehicleDirection::Left}})
        EXPECT_EQ(VehicleManager::DirectionForSpan(c.span), c.direction) << c.span;
}

struct KindCase {
    float r;
    VehicleType type;
};

TEST(HazardTrafficTest, KindFollowsTheRunningShares) {
    engine::World::Reset();
    VehicleManager manager;
    manager.curPartData = {{VehicleType::Bicycle, 0.2f}, {VehicleType::Motorcycle, 0.3f}, {VehicleType::Car, 0.3f}};
    for (KindCase c : std::vector<KindCase>{{0, VehicleType::Bicycle},
                                            {0.2f, VehicleType::Bicycle},
                                            {0.45f, VehicleType::Motorcycle},
                                            {0.7f, VehicleType::Car},
                                            {0.9f, VehicleType::Motorcycle}})
        EXPECT_EQ(manager.ChooseType(c.r), c.type) << c.r;
}

}  // namespace
