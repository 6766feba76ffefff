#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "engine/backend/FontLibrary.h"
#include "engine/backend/TextRenderer.h"

using namespace engine;
using engine::backend::FontLibrary;
using engine::backend::TextRenderer;

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

TextStyle Style(int size, std::vector<TextRun> runs) {
    TextStyle s;
    s.language = TextLanguage::English;
    s.size = size;
    s.runs = std::move(runs);
    return s;
}

TextRun Piece(const char* text, int size = 0, bool bold = false) { return {text, {0.2f, 0.3f, 0.4f, 1}, bold, size}; }

bool SamePixels(const SDL_Surface* a, const SDL_Surface* b) {
    if (a->w != b->w || a->h != b->h) return false;
    for (int y = 0; y < a->h; ++y)
        if (std::memcmp(static_cast<const char*>(a->pixels) + y * a->pitch,
                        static_cast<const char*>(b->pixels) + y * b->pitch, static_cast<size_t>(a->w) * 4) != 0)
            return false;
    return true;
}

// One face serves every size: a text set after texts of other sizes, and a text whose runs differ in
// size, come out as they do from a library that never saw another size.
TEST(RenderTextFace, ATextLooksTheSameWhateverSizesWereSetBeforeIt) {
    const TextStyle small = Style(20, {Piece("Wetness 100")});
    const TextStyle mixed = Style(24, {Piece("Umbrella"), Piece("Up", 44), Piece("rain", 16)});
    const TextStyle large = Style(40, {Piece("Wetness 100")});
    auto fresh = [](const TextStyle& style) {
        FontLibrary fonts;
        TextRenderer text(fonts);
        return Surface(text.Render(style), SDL_FreeSurface);
    };
    const Surface smallAlone = fresh(small), mixedAlone = fresh(mixed), largeAlone = fresh(large);
    ASSERT_TRUE(smallAlone && mixedAlone && largeAlone);
    EXPECT_GT(largeAlone->h, smallAlone->h);
    // Each run of the mixed text at its own size: as wide as the three set apart, as tall as the largest.
    {
        FontLibrary fonts;
        TextRenderer text(fonts);
        const Vec2 a = text.Measure(Style(24, {Piece("Umbrella")})), b = text.Measure(Style(44, {Piece("Up")})),
                   c = text.Measure(Style(16, {Piece("rain")}));
        EXPECT_EQ(mixedAlone->w, static_cast<int>(a.x + b.x + c.x));
        EXPECT_EQ(mixedAlone->h, static_cast<int>(b.y));
    }

    FontLibrary fonts;
    TextRenderer text(fonts);
    for (const TextStyle* style : {&large, &small, &mixed, &small, &large, &mixed}) {
        Surface s(text.Render(*style), SDL_FreeSurface);
        ASSERT_TRUE(s);
        const SDL_Surface* alone = style == &small   ? smallAlone.get()
                                   : style == &large ? largeAlone.get()
                                                     : mixedAlone.get();
        EXPECT_TRUE(SamePixels(s.get(), alone)) << style->size;
        EXPECT_EQ(text.Measure(*style), Vec2(static_cast<float>(alone->w), static_cast<float>(alone->h)));
    }
}

}  // namespace
