/*
 * Checks what happens to tweens bound to scene objects when the object is destroyed, switched off
 * or has its tweens killed. Each test builds its objects in a freshly reset World and moves tween
 * time by stepping the clock, so nothing advances between steps. The fixture's destructor body
 * resets the World before the clock member is destroyed and resets the tween manager.
 */
#include <gtest/gtest.h>

#include "TweenTestClock.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

class TweenSceneTargetTest : public ::testing::Test {
protected:
    TweenSceneTargetTest() { World::Reset(); }
    ~TweenSceneTargetTest() override { World::Reset(); }
    TweenTestClock clock;
};

TEST_F(TweenSceneTargetTest, ATransformTweenStopsWhenItsObjectIsDestroyed) {
    GameObject* box = World::Get().CreateObject("Box");
    bool done = false;
    TweenPtr t = Tweens::Move(box->transform(), {10, 0}, 1)->OnComplete([&] { done = true; });
    EXPECT_EQ(t->target(), box);
    clock.Step(3);
    World::Get().Destroy(box);
    World::Get().EndFrame();
    clock.Step(10);
    EXPECT_FALSE(done);
    EXPECT_FALSE(t->IsActive());
    EXPECT_FALSE(TweenManager::IsTweening(box));
}

TEST_F(TweenSceneTargetTest, TweensGoOnWhileTheirObjectIsSwitchedOff) {
    GameObject* parent = World::Get().CreateObject("Parent");
    GameObject* child = World::Get().CreateObject("Child", parent);
    parent->transform()->SetPosition({5, 0});
    Tweens::Move(child->transform(), {7, 2}, 1)->SetEase(Ease::Linear);
    child->SetActive(false);
    clock.Step(5);
    // The child starts at world x 5 through its parent, so halfway to 7 is 6, which is 6 - 5 = 1
    // in local space.
    EXPECT_NEAR(child->transform()->position().x, 6, 1e-4);
    EXPECT_NEAR(child->transform()->localPosition().x, 1, 1e-4) << "moves in world space under a parent";
    EXPECT_TRUE(TweenManager::IsTweening(child));
}

TEST_F(TweenSceneTargetTest, KillingAnObjectsTweensLeavesItsShakeAtTheCurrentOffset) {
    GameObject* sign = World::Get().CreateObject("Sign");
    // The huge duration keeps the shake running, so only the kill can stop it.
    Tweens::ShakeScale(sign->transform(), 10000, 0.1f, 12, 90, false);
    clock.Step(3, 0.013f);
    EXPECT_NE(sign->transform()->localScale(), (Vec2{1, 1}));
    EXPECT_EQ(TweenManager::Kill(sign), 1);
    Vec2 held = sign->transform()->localScale();
    clock.Step(3);
    EXPECT_EQ(sign->transform()->localScale(), held);
}

}  // namespace
