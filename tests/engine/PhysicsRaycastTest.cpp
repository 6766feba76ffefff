/*
 * Builds small scenes of boxes and one polygon in an emptied World and checks what rays and
 * overlap queries find in them. BuildStreet stacks a figure, an awning and a roof trigger above
 * the origin, each on its own layer, so one upward ray gives different answers depending on the
 * layer mask, the length and the two static query switches. The tests call Physics2D straight
 * after building the scene, without a physics step in between. The later tests cover switched-off
 * colliders, the choice of the nearest hit, normals of a mirrored outline and the overlap queries.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {

constexpr int kDefault = 0;
constexpr int kPlayer = 8;
constexpr int kOther = 9;

class PhysicsRaycast : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        Time::Reset();
    }
    // The two query switches are static and would outlive the test that changed them. TearDown
    // also runs when an ASSERT has ended the test body early, so the next test starts with both
    // on.
    void TearDown() override {
        Physics2D::queriesHitTriggers = true;
        Physics2D::queriesStartInColliders = true;
        World::Reset();
    }

    // The box is centred on its object and size is its full extent, so the roof at y 5 with height
    // 1 covers y 4.5 to 5.5.
    static BoxCollider2D* Box(const std::string& name, Vec2 at, Vec2 size, int layer, bool trigger,
                              const std::string& tag = "Untagged") {
        GameObject* o = World::Get().CreateObject(name);
        o->transform()->SetPosition(at);
        o->layer = layer;
        o->tag = tag;
        auto* b = o->AddComponent<BoxCollider2D>();
        b->size = size;
        b->isTrigger = trigger;
        return b;
    }

    // The street of the roof test: the figure's own box around the origin, an awning on another layer,
    // then a roof trigger tagged "Shelter" on Default.
    void BuildStreet() {
        // This box covers y -0.5 to 1.5, so the rays cast from (0, 0) begin inside it. That is
        // harmless while the mask leaves out kPlayer.
        figure = Box("Figure", {0, 0.5f}, {0.6f, 2}, kPlayer, false);
        Box("Awning", {0, 2}, {3, 0.2f}, kOther, false);
        roof = Box("Roof", {0, 5}, {4, 1}, kDefault, true, "Shelter");
    }

    BoxCollider2D* figure = nullptr;
    BoxCollider2D* roof = nullptr;
};

TEST_F(PhysicsRaycast, RoofRaySkipsOtherLayersAndFindsTheShelter) {
    BuildStreet();
    // The last argument is a mask with one bit for each layer, hence the shift. The awning at y
    // 1.9 to 2.1 lies nearer but has another bit, so the first match is the roof's lower face at 5
    // - 0.5 = 4.5.
    RaycastHit2D hit = Physics2D::Raycast({0, 0}, {0, 1}, 100, 1 << kDefault);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, roof);
    EXPECT_EQ(hit.collider->gameObject()->tag, "Shelter");
    EXPECT_FLOAT_EQ(hit.distance, 4.5f);
    EXPECT_FLOAT_EQ(hit.point.y, 4.5f);
    EXPECT_FLOAT_EQ(hit.normal.y, -1);

    EXPECT_EQ(Physics2D::Raycast({0, 0}, {0, 1}, 100, 1 << kOther).collider->gameObject()->name, "Awning");
    // A length of 4 ends short of the roof at 4.5, and a ray at x 3 passes beside it, as the roof
    // covers x -2 to 2.
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 1}, 4, 1 << kDefault));
    EXPECT_FALSE(Physics2D::Raycast({3, 0}, {0, 1}, 100, 1 << kDefault));
}

// One row of the start-inside test. An expectedDistance of 0 stands for a hit at the ray's own
// origin and switches on the extra checks of point and normal.
struct StartInside {
    const char* name;
    int ownLayer;
    bool startInColliders;
    const char* expectedHit;
    float expectedDistance;
};

class PhysicsRaycastStartInside : public PhysicsRaycast, public ::testing::WithParamInterface<StartInside> {};

TEST_P(PhysicsRaycastStartInside, RayFromInsideAColliderOfItsOwnLayer) {
    const StartInside& c = GetParam();
    BuildStreet();
    // The figure moves to the row's layer after the street is built, so the cast must use the
    // layer as it is now and not as it was on creation.
    figure->gameObject()->layer = c.ownLayer;
    Physics2D::queriesStartInColliders = c.startInColliders;
    RaycastHit2D hit = Physics2D::Raycast({0, 0}, {0, 1}, 100, 1 << kDefault);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject()->name, c.expectedHit);
    EXPECT_FLOAT_EQ(hit.distance, c.expectedDistance);
    // No surface is crossed when the ray starts inside, so the origin itself is the point and the
    // normal is the reversed ray direction.
    if (c.expectedDistance == 0) {
        EXPECT_EQ(hit.point, (Vec2{0, 0}));
        EXPECT_EQ(hit.normal, (Vec2{0, -1}));
    }
}

// The rows differ in one thing at a time: the mask hides the figure, then the figure is on the
// cast layer and is hit at 0, then the switch ignores it and the roof is found again.
INSTANTIATE_TEST_SUITE_P(Cases, PhysicsRaycastStartInside,
                         ::testing::Values(StartInside{"OwnLayerMaskedOut", kPlayer, true, "Roof", 4.5f},
                                           StartInside{"OnTheCastLayer", kDefault, true, "Figure", 0},
                                           StartInside{"StartInsideIgnored", kDefault, false, "Roof", 4.5f}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(PhysicsRaycast, TriggersCanBeLeftOut) {
    BuildStreet();
    // The slab begins at y 7.5, behind the roof trigger, so it is hit only if the trigger is
    // passed over.
    Box("Slab", {0, 8}, {4, 1}, kDefault, false);
    Physics2D::queriesHitTriggers = false;
    RaycastHit2D hit = Physics2D::Raycast({0, 0}, {0, 1}, 100, 1 << kDefault);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject()->name, "Slab");
}

TEST_F(PhysicsRaycast, SwitchedOffCollidersAreNotHit) {
    BuildStreet();
    Box("Slab", {0, 8}, {4, 1}, kDefault, false);
    roof->SetEnabled(false);
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {0, 1}, 100, 1 << kDefault).collider->gameObject()->name, "Slab");
    // The collider is enabled again first, so the second check depends on the inactive object
    // alone.
    roof->SetEnabled(true);
    roof->gameObject()->SetActive(false);
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {0, 1}, 100, 1 << kDefault).collider->gameObject()->name, "Slab");
}

TEST_F(PhysicsRaycast, NearestHitWinsWhateverTheCreationOrder) {
    Box("Far", {10, 0}, {1, 1}, kDefault, false);
    Box("Near", {5, 0}, {1, 1}, kDefault, false);
    // Near's left face is at 5 - 0.5 = 4.5. Measured in lengths of the given vector (2, 0) the
    // distance would come out as 2.25.
    RaycastHit2D hit = Physics2D::Raycast({0, 0}, {2, 0});  // direction is normalised
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject()->name, "Near");
    EXPECT_FLOAT_EQ(hit.distance, 4.5f);
}

TEST_F(PhysicsRaycast, MirroredPolygonReportsOutwardNormal) {
    GameObject* o = World::Get().CreateObject("Wedge");
    o->transform()->SetPosition({5, 0});
    // Mirroring one axis reverses the winding of the points, so a normal taken from the edge order
    // alone would point into the shape. The ray meets the face at x 4, whose outward normal is
    // (-1, 0).
    o->transform()->SetLocalScale({-1, 1});
    auto* poly = o->AddComponent<PolygonCollider2D>();
    poly->points = {{0, -1}, {1, -1}, {1, 1}, {0, 1}};  // mirrored: spans x 4..5
    RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_FLOAT_EQ(hit.distance, 4);
    EXPECT_NEAR(hit.normal.x, -1, 1e-5f);
    EXPECT_NEAR(hit.normal.y, 0, 1e-5f);
}

TEST_F(PhysicsRaycast, OverlapQueriesFilterByLayer) {
    BuildStreet();
    EXPECT_EQ(Physics2D::OverlapPoint({0, 5}), roof);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 5}, 1 << kOther), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, 1 << kPlayer), figure);
    // The query box covers x 0.9 to 1.9 and y 2 to 3 and so reaches the awning. One unit higher it
    // covers y 3 to 4 and fits in the gap between awning and roof, even with all layers allowed.
    EXPECT_EQ(Physics2D::OverlapBox({1.4f, 2.5f}, {1, 1}, 0, 1 << kOther)->gameObject()->name, "Awning");
    EXPECT_EQ(Physics2D::OverlapBox({1.4f, 3.5f}, {1, 1}, 0, Physics2D::kAllLayers), nullptr);
    // Square on the roof's corner reaches it; turned into a diamond it falls short.
    EXPECT_EQ(Physics2D::OverlapBox({2.45f, 4.05f}, {1, 1}, 0, 1 << kDefault), roof);
    // The roof's corner (2, 4.5) is 0.45 away from the query centre on both axes, within the
    // square's half size of 0.5. The diamond reaches only where the two offsets add up to about
    // 0.707, and here they make 0.9.
    EXPECT_EQ(Physics2D::OverlapBox({2.45f, 4.05f}, {1, 1}, 45, 1 << kDefault), nullptr);
}

}  // namespace
