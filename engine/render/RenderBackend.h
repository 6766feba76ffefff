#pragma once
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"
#include "engine/render/TextStyle.h"
#include "engine/render/Texture.h"

namespace engine {

// MultiplyDouble is dst x 2 x src: mid grey leaves the frame as it was, white doubles it.
// Copy replaces what is there, alpha and all: the cheapest fill, for a picture with nothing to blend.
enum class BlendMode { Alpha, Add, Multiply, MultiplyDouble, Copy };

// One corner of a textured triangle, in output pixels (origin top-left, y down); uv in 0..1.
struct Vertex2D {
    Vec2 position;
    Color color;
    Vec2 uv;
};

// What the drawing components ask of the machine. All positions are output pixels with the origin
// at the top-left corner of the game area (the letterboxed 16:9 picture), y pointing down.
// The SDL renderer implements it; there is exactly one current backend while video is open.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    static RenderBackend* Current();
    static void SetCurrent(RenderBackend* backend);

    virtual int width() const = 0;
    virtual int height() const = 0;
    // True where filling pixels is what a frame costs (a rasteriser on the CPU) and textured
    // triangles draw exactly like whole pictures: sprites then skip their empty and hidden parts.
    virtual bool DrawsSpritesInPieces() const { return false; }
    // True where a picture drawn stretched costs no memory beyond its own (a texture sampler); false
    // where a stretched draw keeps a copy ready at the size drawn (SDL's software blitter).
    virtual bool StretchesInPlace() const { return false; }

    // Pixels the last shown frame filled per pixel of the game area (0 where nobody counts).
    virtual double lastOverdraw() const { return 0; }
    // Starts the frame on the game area, everything around it cleared.
    virtual void BeginFrame() {}
    virtual bool Supports(BlendMode blend) const { return blend != BlendMode::MultiplyDouble; }
    // Darkens every later draw and clear by this colour, as a multiply of the result would, except
    // the multiplying draws themselves (they scale what is already darkened). White turns it off.
    virtual void SetAmbient(Color) {}
    // Leaves every later draw and clear inside these rectangles (output pixels, on whole pixels, not
    // overlapping) as it is and darkens it elsewhere by the ambient set: what a multiply of the frame
    // outside them would give. False where the backend cannot, which leaves the ambient everywhere.
    // SetAmbient ends it.
    virtual bool SetLitParts(const std::vector<Rect>& /*lit*/) { return false; }

    // A picture by resource path (SVG or PNG) rasterised at `pixelWidth` x `pixelHeight`
    // (0 x 0 = its own size). Null when the file is missing or unreadable.
    virtual TexturePtr LoadPicture(const std::string& resourcePath, int pixelWidth, int pixelHeight) = 0;
    // Starts making a picture that is about to be asked for, where the backend can do so in the
    // background; the later LoadPicture finds it ready.
    virtual void PrefetchPicture(const std::string&, int, int) {}
    // The picture's own size in pixels at the 1080p reference (an SVG's width/height); (0,0) when missing.
    virtual Vec2 PictureSize(const std::string& resourcePath) = 0;
    // A text set in one texture (white background transparent), sized to its content.
    virtual TexturePtr RenderText(const TextStyle& style) = 0;
    // The size RenderText's texture would have, without setting a glyph: what a layout asks, where
    // nothing may ever draw the text (a headless run sizes every speech bubble it types).
    virtual Vec2 MeasureText(const TextStyle& style) = 0;

    // Draws `source` (pixels of the texture) into `dest`, rotated by `degrees` clockwise around `centre`
    // (relative to dest's top-left), tinted by `tint`.
    virtual void DrawTexture(const Texture& texture, const Rect& source, const Rect& dest, float degrees, Vec2 centre,
                             bool flipX, bool flipY, Color tint, BlendMode blend) = 0;
    // Triangles; `texture` may be null for flat colour.
    virtual void DrawTriangles(const Texture* texture, const std::vector<Vertex2D>& vertices,
                               const std::vector<int>& indices, BlendMode blend) = 0;
    virtual void FillRect(const Rect& rect, Color color, BlendMode blend) = 0;
    virtual void DrawLine(Vec2 from, Vec2 to, Color color) = 0;
    // Limits drawing to a rectangle; null lifts the limit.
    virtual void SetClip(const Rect* rect) = 0;

    // Offscreen pictures for screen-wide effects. Null target = the game area.
    virtual TexturePtr CreateTarget(int width, int height) = 0;
    virtual void SetTarget(Texture* target) = 0;
    virtual void Clear(Color color) = 0;
};

}  // namespace engine
