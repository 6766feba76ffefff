#pragma once
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/render/RenderBackend.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class Graphic;

// Walks the canvases: root canvases by sorting order (then scene order), and inside each the
// hierarchy depth-first, so later siblings draw over earlier ones. Layout, drawing and pointer
// raycasts all use this one order.
class CanvasRenderer {
public:
    // Fits content sizes and lays out every canvas for the current Screen size.
    static void UpdateLayouts();
    static void DrawAll(RenderBackend& backend);
    static void ReleaseTextures();
    // The topmost active raycast-target graphic's object under a screen point, or null.
    static GameObject* Raycast(Vec2 screen);
    // Graphics in drawing order, with their canvas scale.
    struct Entry {
        Graphic* graphic;
        float scale;
    };
    static std::vector<Entry> DrawOrder();
};

}  // namespace engine::ui
