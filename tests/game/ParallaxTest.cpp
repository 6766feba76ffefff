/*
 * Checks that parallax layers shift and get their names when the main camera moves sideways, and
 * that a destroyed background stops listening to that camera. The fixture builds a camera and a
 * background with three children, then runs the starts once so that the components can find each
 * other. The tests then shift the camera, let one update pass the movement on, and read the
 * layers' local positions.
 */
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "game/dressing/ParallaxBackground.h"

namespace {

class ParallaxTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Reset();
        engine::Time::Reset();
        camera = world().CreateObject("Main Camera");
        camera->tag = "MainCamera";
        camera->AddComponent<engine::Camera>();
        camera->AddComponent<ParallaxCamera>();
        background = world().CreateObject("Background");
        // The order near, plain, far gives the children the places 0, 1 and 2 under the
        // background. The expected names Layer-0 and Layer-2 rest on it, so a child added in
        // between would change them.
        near = Layer("Near", 0.5f);
        plain = world().CreateObject("Plain", background);
        far = Layer("Far", 1.f);
        background->AddComponent<ParallaxBackground>();
        world().RunStarts();
    }
    void TearDown() override { engine::World::Reset(); }
    static engine::World& world() { return engine::World::Get(); }
    engine::GameObject* Layer(const char* name, float factor) {
        auto* o = world().CreateObject(name, background);
        o->AddComponent<ParallaxLayer>()->parallaxFactor = factor;
        return o;
    }
    void MoveCamera(float dx) {
        auto* t = camera->transform();
        t->SetPosition({t->position().x + dx, t->position().y});
        // Moving the transform alone shifts no layer; the camera component has to notice the new
        // position in an update.
        world().RunUpdate();
    }

    engine::GameObject* camera = nullptr;
    engine::GameObject* background = nullptr;
    engine::GameObject* near = nullptr;
    engine::GameObject* plain = nullptr;
    engine::GameObject* far = nullptr;
};

TEST_F(ParallaxTest, LayersFollowTheCameraByTheirFactorAndAreNamedByTheirPlace) {
    // A shift of 2 gives near 2 * 0.5 = 1 and far 2 * 1 = 2.
    MoveCamera(2);
    EXPECT_FLOAT_EQ(near->transform()->localPosition().x, 1);
    EXPECT_FLOAT_EQ(far->transform()->localPosition().x, 2) << "factor 1 keeps its place on screen";
    EXPECT_FLOAT_EQ(plain->transform()->localPosition().x, 0);
    EXPECT_EQ(near->name, "Layer-0");
    EXPECT_EQ(plain->name, "Plain") << "a child without a layer keeps its name but counts for the numbering";
    EXPECT_EQ(far->name, "Layer-2");
    world().RunUpdate();
    EXPECT_FLOAT_EQ(near->transform()->localPosition().x, 1) << "a still camera moves nothing";
}

TEST_F(ParallaxTest, ADestroyedBackgroundNoLongerListensToTheCamera) {
    world().Destroy(background);
    world().EndFrame();
    // Checked after EndFrame, by which time the destroyed background must have taken its listener
    // off the camera.
    EXPECT_TRUE(camera->GetComponent<ParallaxCamera>()->onCameraTranslate.empty());
    // No expectation follows, because the point is that this move does not call into the destroyed
    // background.
    MoveCamera(3);
}

}  // namespace
