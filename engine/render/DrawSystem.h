#pragma once
#include <optional>

#include "engine/render/RenderBackend.h"

namespace engine {

// Draws one frame: the main camera's view of every Renderer2D (sorted by sorting layer, order,
// depth, hierarchy), the light map, the wet blur of the strongest PostProcessVolume, active
// FullScreenPasses. The video device draws the UI canvases over it.
class DrawSystem {
public:
    static void Draw(RenderBackend& backend);
    // Drops every cached picture held by drawing components and effect targets.
    static void ReleaseTextures();

    // Draws the world at this fraction of the game area's size (0.25..1) and stretches it over the
    // screen: a slow machine fills far fewer pixels. The canvases over it stay at full size.
    static void SetRenderScale(float scale);
    static float renderScale();
    // From the first 120 frames drawn at full size: whether a smaller world would help, i.e. they
    // did not come 60 a second and filled enough pixels that drawing at two thirds fills fewer.
    // Unknown (empty) until then, and in runs that draw only now and then (headless).
    static std::optional<bool> ShouldDrawSmaller();

    struct Stats {
        int renderers = 0;  // world renderers drawn last frame
        bool blurred = false;
        bool lit = false;
        int worldWidth = 0;  // the size the world was drawn at
        int worldHeight = 0;
    };
    static const Stats& lastFrame();
};

}  // namespace engine
