/*
 * Checks that collider shapes follow their object's transform, above all when a negative scale
 * mirrors them. The tests compare world bounds, probe single points through OverlapPoint, and
 * count trigger pairs after a PhysicsWorld step. The outlines and scales are shared tables: points
 * are given in local space and taken to world space by the object's own transform, so the same
 * inside and outside points serve for every scale.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {

class PhysicsShapes : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        Time::Reset();
    }
    void TearDown() override { World::Reset(); }
};

// Compares with a small tolerance because a rotated corner seldom lands exactly on a round float.
void ExpectRect(const Rect& r, Vec2 min, Vec2 size) {
    EXPECT_NEAR(r.min.x, min.x, 1e-4f);
    EXPECT_NEAR(r.min.y, min.y, 1e-4f);
    EXPECT_NEAR(r.size.x, size.x, 1e-4f);
    EXPECT_NEAR(r.size.y, size.y, 1e-4f);
}

TEST_F(PhysicsShapes, BoxFollowsPositionRotationScaleAndOffset) {
    GameObject* o = World::Get().CreateObject("Box");
    o->transform()->SetPosition({2, 3});
    o->transform()->SetLocalRotation(90);
    o->transform()->SetLocalScale({2, 1});
    auto* box = o->AddComponent<BoxCollider2D>();
    box->size = {2, 1};
    // The offset is scaled and turned with the box: (1, 0) becomes (2, 0), then (0, 2), and with
    // the position added the centre is (2, 5), the middle of the expected bounds.
    box->offset = {1, 0};
    // Local x 0..2, y -0.5..0.5; scaled to x 0..4; turned a quarter left; moved to (2, 3).
    ExpectRect(box->bounds(), {1.5f, 3}, {1, 4});
}

TEST_F(PhysicsShapes, MirroredParentMirrorsOffsetsAndChildren) {
    GameObject* figure = World::Get().CreateObject("Figure");
    figure->transform()->SetLocalScale({-1, 1});
    GameObject* hand = World::Get().CreateObject("Hand", figure);
    hand->transform()->SetLocalPosition({2, 0});
    auto* box = hand->AddComponent<BoxCollider2D>();
    box->offset = {0.5f, 0};
    // The hand's 2 and the offset's 0.5 add up to 2.5, which the parent's scale turns into -2.5.
    // The unit box therefore covers x -3 to -2, and its unmirrored place at 2.5 must be empty.
    ExpectRect(box->bounds(), {-3, -0.5f}, {1, 1});
    EXPECT_TRUE(box->OverlapPoint({-2.9f, 0}));
    EXPECT_FALSE(box->OverlapPoint({2.5f, 0}));
}

// The outside point lies within the bounds, so a test against the bounding box alone would fail.
struct MirrorCase {
    const char* name;
    std::vector<Vec2> points;
    Vec2 inside;   // local points
    Vec2 outside;  // inside the outline's bounds but not the outline
};

// The triangles hold points with x / 2 + y up to 1: the inside point gives 0.5, the outside one
// 1.35. Listing the same triangle both ways round shows that the winding doesn't matter. The
// outside point of the L lies in its notch.
const std::vector<MirrorCase> kOutlines = {
    {"Triangle", {{0, 0}, {2, 0}, {0, 1}}, {0.4f, 0.3f}, {1.5f, 0.6f}},
    {"ClockwiseTriangle", {{0, 1}, {2, 0}, {0, 0}}, {0.4f, 0.3f}, {1.5f, 0.6f}},
    {"LShape", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, {0.5f, 1.5f}, {1.5f, 1.5f}},
};
// A scale with one negative factor reverses the winding, while {-1, -1} is a half turn and keeps
// it.
const std::vector<Vec2> kScales = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}, {-2, 0.5f}, {0.5f, -3}};

TEST_F(PhysicsShapes, MirroredAndScaledPolygonsKeepInsideAndOutside) {
    for (const MirrorCase& c : kOutlines) {
        for (Vec2 scale : kScales) {
            SCOPED_TRACE(std::string(c.name) + " scale " + std::to_string(scale.x) + "," + std::to_string(scale.y));
            GameObject* o = World::Get().CreateObject("Poly");
            o->transform()->SetPosition({5, -2});
            o->transform()->SetLocalRotation(30);
            o->transform()->SetLocalScale(scale);
            auto* poly = o->AddComponent<PolygonCollider2D>();
            poly->points = c.points;
            EXPECT_TRUE(poly->OverlapPoint(o->transform()->TransformPoint(c.inside)));
            EXPECT_FALSE(poly->OverlapPoint(o->transform()->TransformPoint(c.outside)));
            EXPECT_EQ(poly->shape().vertices().size(), c.points.size());
            // Destroy takes effect at the end of the frame, so EndFrame follows to clear the
            // polygon away before the next one is made in the same place.
            World::Get().Destroy(o);
            World::Get().EndFrame();
        }
    }
}

TEST_F(PhysicsShapes, MirroredPolygonTriggersOnlyWhereItsOutlineIs) {
    for (Vec2 scale : kScales) {
        SCOPED_TRACE(std::to_string(scale.x) + "," + std::to_string(scale.y));
        GameObject* area = World::Get().CreateObject("Area");
        area->transform()->SetLocalScale(scale);
        auto* poly = area->AddComponent<PolygonCollider2D>();
        poly->points = kOutlines[2].points;
        poly->isTrigger = true;
        GameObject* probe = World::Get().CreateObject("Probe");
        // The probe must be small enough for the notch at every scale. With 0.5 across, the notch
        // begins at x 0.5 and the probe's centre is at 0.75, so its half width of 0.1 stays clear.
        probe->AddComponent<BoxCollider2D>()->size = {0.2f, 0.2f};

        probe->transform()->SetPosition(area->transform()->TransformPoint(kOutlines[2].outside));
        PhysicsWorld::Get().Step(0.02f);
        EXPECT_EQ(PhysicsWorld::Get().triggerPairCount(), 0u);
        probe->transform()->SetPosition(area->transform()->TransformPoint(kOutlines[2].inside));
        PhysicsWorld::Get().Step(0.02f);
        EXPECT_EQ(PhysicsWorld::Get().triggerPairCount(), 1u);
        // Drops the area, the probe and their pair, so the next scale counts from 0 again.
        World::Reset();
    }
}

TEST_F(PhysicsShapes, TooFewPointsMakeNoShape) {
    GameObject* o = World::Get().CreateObject("Line");
    auto* poly = o->AddComponent<PolygonCollider2D>();
    poly->points = {{0, 0}, {1, 1}};
    poly->isTrigger = true;
    // This unit box sits at the origin, where the line between the two points begins. A pair would
    // appear if two points were accepted as a shape.
    World::Get().CreateObject("Other")->AddComponent<BoxCollider2D>();
    PhysicsWorld::Get().Step(0.02f);
    EXPECT_FALSE(poly->OverlapPoint({0.5f, 0.5f}));
    EXPECT_EQ(PhysicsWorld::Get().triggerPairCount(), 0u);
}

}  // namespace
