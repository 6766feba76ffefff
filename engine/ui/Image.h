#pragma once
#include <string>

#include "engine/render/PictureSizing.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

// A picture stretched over its rectangle. A Filled image shows only `fillAmount` of itself:
// horizontally (from the left, or the right with origin 1), vertically (from the bottom, or the top
// with origin 1), or radially around its centre (origin 0 bottom, 1 right, 2 top, 3 left).
class Image : public Graphic {
public:
    enum class Type { Simple = 0, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial360 = 4 };

    std::string sprite;  // resource path; empty draws a plain rectangle of `color`
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    float fillAmount = 1;
    bool fillClockwise = true;
    bool preserveAspect = false;

    void Reflect(FieldVisitor& v) override;
    void DrawGraphic(RenderBackend& backend, float canvasScale) override;
    void ReleaseTextures() override { texture_.reset(); }
    // Resizes the rectangle to the picture's own size (1080p pixels).
    void SetNativeSize();
    // Has the picture made ahead, where the backend makes pictures in the background, at the size
    // and part this image would show now, drawn or not: switched on later, it finds it ready.
    void AskAhead();

private:
    void DrawRadial(RenderBackend& backend, const Rect& dest, Color tint);
    // `dest` shrunk to the picture's own shape when the image keeps it.
    Rect Fitted(RenderBackend& backend, const Rect& dest);
    // Asks for the picture at the size `dest` shows it, only the part on the output when `mayCut`.
    void Load(RenderBackend& backend, const Rect& dest, bool mayCut);
    TexturePtr texture_;
    PictureSizing::Part part_;
    std::string texturePath_;
    int textureWidth_ = -1;
    int textureHeight_ = -1;
};

}  // namespace engine::ui
