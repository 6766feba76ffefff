#include <gtest/gtest.h>

#include "engine/backend/SdlRenderer.h"
#include "engine/render/DrawSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/RenderFixture.h"

using namespace engine;

namespace {

constexpr Uint32 kRed = 0xFF0000, kBlue = 0x0000FF;

// Two opaque discs on one spot, same sorting layer, order and depth: the tie decides which shows.
class RenderSortTie : public rendertest::RenderFixture {
protected:
    SpriteRenderer* Disc(const char* name, Color color, GameObject* parent) {
        GameObject* o = World::Get().CreateObject(name, parent);
        auto* s = o->AddComponent<SpriteRenderer>();
        s->sprite = "builtin:disc";
        s->size = {2, 2};
        s->color = color;
        return s;
    }
    // Draws a frame and reads the pixel in the middle of the screen, where both discs are solid.
    Uint32 Middle() {
        DrawSystem::Draw(backend());
        auto* sdl = dynamic_cast<backend::SdlRenderer*>(&backend());
        SDL_Surface* shot = sdl ? sdl->ReadPixels() : nullptr;
        if (!shot) return 0;
        Uint32 px = static_cast<const Uint32*>(shot->pixels)[shot->h / 2 * shot->pitch / 4 + shot->w / 2] & 0xFFFFFFu;
        SDL_FreeSurface(shot);
        return px;
    }
};

// Equal sorting keys draw in hierarchy order, the later one on top, whichever was switched on last;
// moving an object in the hierarchy is what changes the tie.
TEST_F(RenderSortTie, EqualSortingDrawsInHierarchyOrderWhicheverWasSwitchedOnLast) {
    GameObject* street = World::Get().CreateObject("Street");
    SpriteRenderer* red = Disc("Red", {1, 0, 0, 1}, street);
    SpriteRenderer* blue = Disc("Blue", {0, 0, 1, 1}, street);
    EXPECT_EQ(Middle(), kBlue);

    red->SetEnabled(false);
    EXPECT_EQ(Middle(), kBlue);
    red->SetEnabled(true);
    EXPECT_EQ(Middle(), kBlue);
    red->gameObject()->SetActive(false);
    red->gameObject()->SetActive(true);
    EXPECT_EQ(Middle(), kBlue);

    blue->transform()->SetAsFirstSibling();
    EXPECT_EQ(Middle(), kRed);
    blue->SetEnabled(false);
    blue->SetEnabled(true);
    EXPECT_EQ(Middle(), kRed);

    // A later object under an earlier parent still comes before the parent's later siblings.
    GameObject* front = World::Get().CreateObject("Front");
    Disc("Green", {0, 1, 0, 1}, front);
    Disc("Yellow", {1, 1, 0, 1}, street);
    EXPECT_EQ(Middle(), 0x00FF00u);
}

}  // namespace
