#include <gtest/gtest.h>

#include "engine/backend/SdlRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "tests/engine/RenderFixture.h"

using namespace engine;

namespace {

using RenderLetGo = rendertest::RenderFixture;

// A sprite switched off lets its picture go, so the cache may drop it; switched on, it shows again.
TEST_F(RenderLetGo, ASpriteSwitchedOffLetsItsPictureGoAndShowsItAgainWhenSwitchedOn) {
    GameObject* house = World::Get().CreateObject("House");
    auto* sprite = house->AddComponent<SpriteRenderer>();
    sprite->sprite = "Images/Demo/Demo_House";
    sprite->size = {4, 4};
    Frame();
    const Uint32 shown = Pixel(960, 540);
    auto& cache = sdl().textures();
    cache.Trim();
    EXPECT_GT(cache.memoryBytes(), 0u) << "a sprite on screen holds its picture";

    house->SetActive(false);
    Frame();
    cache.Trim();
    EXPECT_EQ(cache.memoryBytes(), 0u);

    house->SetActive(true);
    Frame();
    EXPECT_GT(cache.memoryBytes(), 0u);
    EXPECT_EQ(Pixel(960, 540), shown);
}

}  // namespace
