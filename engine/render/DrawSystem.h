#pragma once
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

    struct Stats {
        int renderers = 0;  // world renderers drawn last frame
        bool blurred = false;
        bool lit = false;
    };
    static const Stats& lastFrame();
};

}  // namespace engine
