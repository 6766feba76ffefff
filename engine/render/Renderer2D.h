#pragma once
#include <string>

#include "engine/render/DrawContext.h"
#include "engine/render/OcclusionGrid.h"
#include "engine/scene/Component.h"
#include "engine/scene/LiveList.h"

namespace engine {

// Base of everything drawn in the world (sprites, world text, particles). The draw system sorts
// them by sorting layer, then order in layer, then depth (farther first), then hierarchy order.
class Renderer2D : public Component {
public:
    std::string sortingLayer = "Default";
    int sortingOrder = 0;

    virtual void Draw(DrawContext& context) = 0;
    // Called front to back before the frame's draws when the backend draws sprites in pieces: a
    // renderer may note which cells it can still show and mark those it covers opaquely.
    virtual void PrepareDraw(DrawContext&, OcclusionGrid&) {}
    // Drops cached pictures (the video backend is closing, the screen size changed, or the renderer
    // was switched off: a street's switched-off sprites held pictures nobody saw).
    virtual void ReleaseTextures() {}

    // The renderers that are switched on: all the draw system walks. A subclass that overrides
    // OnEnable or OnDisable calls these too.
    static LiveList<Renderer2D>& Live();

protected:
    void ReflectSorting(FieldVisitor& v);
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
