#include <gtest/gtest.h>

#include "engine/backend/SdlRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/RenderFixture.h"

using namespace engine;

namespace {

// Pictures asked for ahead are made on the workers at exactly the size (and part) they are then shown
// at: showing them makes nothing more on the main thread.
class RenderAskAhead : public rendertest::RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        sdl().textures().SetLoadAhead(true);
    }
    int MadeHere() const {
        const auto& s = const_cast<RenderAskAhead*>(this)->sdl().textures().stats();
        return s.made + s.waited;
    }
};

TEST_F(RenderAskAhead, ALookSwitchedToLaterIsMadeAheadAtItsSizeShownOrNot) {
    auto* figure = World::Get().CreateObject("Figure")->AddComponent<SpriteRenderer>();
    figure->sprite = "Images/Demo/Demo_Figure";
    figure->transform()->SetLocalScale({1.3f, -1.3f});
    GameObject* hidden = World::Get().CreateObject("Hand");
    auto* hand = hidden->AddComponent<SpriteRenderer>();
    hand->size = {1.5f, 2};
    hidden->SetActive(false);
    Frame();
    const int made = MadeHere();
    figure->AskAhead("Images/Demo/Demo_Lamp");  // another picture of its own size
    hand->AskAhead("Images/Demo/Demo_House");
    sdl().textures().FinishLoading();
    figure->sprite = "Images/Demo/Demo_Lamp";
    hand->sprite = "Images/Demo/Demo_House";
    hidden->SetActive(true);
    Frame();
    EXPECT_EQ(MadeHere(), made);
}

TEST_F(RenderAskAhead, AnImageSwitchedOnLaterFindsItsPartOfThePictureMade) {
    auto* frost = FrostOverlay(1.6f);  // past the screen: only the part on it is made
    frost->SetEnabled(false);
    sdl().BeginFrame();
    ui::CanvasRenderer::DrawAll(backend());
    frost->AskAhead();
    sdl().textures().FinishLoading();
    const int made = MadeHere();
    frost->SetEnabled(true);
    sdl().BeginFrame();
    ui::CanvasRenderer::DrawAll(backend());
    EXPECT_EQ(MadeHere(), made);
    EXPECT_GT(sdl().textures().memoryBytes(), 0u);
}

}  // namespace
