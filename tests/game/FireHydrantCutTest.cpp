// How a drawn jet piece is cut where something stands in the water.
#include <gtest/gtest.h>

#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "game/hazards/FireHydrant_Water.h"
#include "game/hazards/FireHydrant_WaterSprite.h"

namespace {

// A right jet from a nozzle at x = 0 whose piece "Part4" reaches out to x = 10, with its ground splash on.
class FireHydrantCutTest : public ::testing::Test {
protected:
    // The mask and both edge markers are created before the piece is added and initialised, so a
    // lookup of its children in either step finds them in place.
    void SetUp() override {
        engine::World::Reset();
        engine::World& world = engine::World::Get();
        jetObject = world.CreateObject("Splashes_Right");
        water = jetObject->AddComponent<FireHydrant_Water>();
        bottom = world.CreateObject("Bottom", jetObject);
        water->buttomSplash = bottom;
        engine::GameObject* part = world.CreateObject("Part4", jetObject);
        part->AddComponent<engine::SpriteRenderer>();
        mask = world.CreateObject("Mask", part)->AddComponent<engine::SpriteMask>();
        world.CreateObject("Edge", part)->transform()->SetLocalPosition({10, 0});
        world.CreateObject("StartEdge", part);
        piece = part->AddComponent<FireHydrant_WaterSprite>();
        piece->Init(false, 0, water);
    }
    void TearDown() override { engine::World::Reset(); }
    // The mask's x scale is the share of the piece left showing: 1 for the whole piece, 0.5 for
    // half.
    float MaskScale() const { return mask->transform()->localScale().x; }

    engine::GameObject* jetObject = nullptr;
    FireHydrant_Water* water = nullptr;
    engine::GameObject* bottom = nullptr;
    engine::SpriteMask* mask = nullptr;
    FireHydrant_WaterSprite* piece = nullptr;
};

TEST_F(FireHydrantCutTest, ACutNearTheFarEndTrimsThePieceButKeepsTheSplash) {
    piece->Check({9, 0});  // ratio (10 - 9) / 10: exactly the mark
    EXPECT_FLOAT_EQ(MaskScale(), 0.9f);
    EXPECT_TRUE(bottom->activeSelf());
    // Half the length is now hidden, (10 - 5) / 10 = 0.5, well over the 0.1 of the first cut, so
    // the splash goes off too.
    piece->Check({5, 0});
    EXPECT_FLOAT_EQ(MaskScale(), 0.5f);
    EXPECT_FALSE(bottom->activeSelf()) << "cut short of the ground";
}

TEST_F(FireHydrantCutTest, LeavingThePieceShowsItWholeAndTheLastPieceBringsTheSplashBack) {
    piece->Check({5, 0});
    // 12 lies past the far edge at 10. The cut at 5 came first so that both the full scale and the
    // splash have to be restored, not merely left alone.
    piece->Check({12, 0});
    EXPECT_FLOAT_EQ(MaskScale(), 1.0f);
    EXPECT_TRUE(bottom->activeSelf());
}

TEST_F(FireHydrantCutTest, APointOnTheOtherSideOfTheNozzleLeavesThePieceWhole) {
    piece->Check({5, 0});
    // The earlier cut leaves the mask at 0.5, so a scale of 1 proves that this call resets it.
    piece->Check({-3, 0});
    EXPECT_FLOAT_EQ(MaskScale(), 1.0f);
}

}  // namespace
