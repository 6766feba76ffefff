#pragma once
#include "engine/math/Vec2.h"
#include "engine/render/CameraView.h"
#include "engine/render/RenderBackend.h"

namespace engine {

// The frame being drawn: the backend and the mapping from world units to output pixels.
struct DrawContext {
    RenderBackend* backend = nullptr;
    CameraView view;
    float pixelsPerUnit = 100;  // output pixels per world unit this frame
    float width = 1920;         // output size in pixels
    float height = 1080;

    // World point to output pixels (origin top-left, y down).
    Vec2 WorldToPixel(Vec2 world) const {
        return {width * 0.5f + (world.x - view.position.x) * pixelsPerUnit,
                height * 0.5f - (world.y - view.position.y) * pixelsPerUnit};
    }
    // Pictures are authored at 100 px per world unit; this is how much bigger they appear now.
    float PictureScale() const { return pixelsPerUnit / 100.f; }
};

}  // namespace engine
