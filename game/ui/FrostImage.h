#pragma once
#include <array>
#include <string>

#include "engine/ui/Image.h"

// The HUD's frost overlay: a frame of frost round the edge of a picture with a clear middle, grown
// in by its scale (2.5 with no frost down to 1.2 frozen through). It is drawn as the four bands of
// frost along its edges, each rasterised once at the largest size any frost of it shows, at the
// part of it the smallest scale brings onto the output, and scaled as it is drawn: the frost grows
// in smoothly, with no new sizes to make as it grows, and the clear middle costs no texels (made
// whole at each size, the picture was a screen's worth of mostly clear texels a step).
class FrostImage : public engine::ui::Image {
public:
    float frostDepth = 200;      // how far in from each edge the picture has frost, in its own pixels
    float smallestScale = 1.2f;  // the scale of the overlay when frozen through

    void Reflect(engine::FieldVisitor& v) override;
    void DrawGraphic(engine::RenderBackend& backend, float canvasScale) override;
    void ReleaseTextures() override;
    // Has the bands not drawn yet made ahead (where the backend makes pictures in the background).
    void AskPiecesAhead();

private:
    // A band of the frost: texels [x, x + w) x [y, y + h) of the picture rasterised at the pieces' size.
    struct Piece {
        engine::PictureSizing::Part part;
        engine::TexturePtr texture;
        std::string path;
    };
    // The bands' raster size and parts for the overlay's rectangle now (`dest`, output pixels) on
    // `output`; false when no frost of it can reach the output.
    bool Layout(engine::RenderBackend& backend, const engine::Rect& dest, engine::Vec2 output);

    engine::PictureSizing::Size raster_{0, 0};
    float now_ = 0;      // output pixels per pixel of the picture, drawn now
    float largest_ = 0;  // the most at which any of its frost reaches the output
    std::array<Piece, 4> pieces_;
};
