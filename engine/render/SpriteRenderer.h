#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/ShownCells.h"
#include "engine/render/Texture.h"

namespace engine {

class SpriteMask;

// A picture in the world. Its size is the picture's own size at 100 px per unit (or `size` when set),
// times the object's scale; `pivot` is the point of the picture that sits on the object's position.
// Its picture is asked for cut to what shows of it (most of a figure's part is its clear frame).
class SpriteRenderer : public Renderer2D {
public:
    enum class MaskInteraction { None = 0, VisibleInsideMask = 1, VisibleOutsideMask = 2 };

    std::string sprite;  // resource path
    Color color;
    bool flipX = false;
    bool flipY = false;
    Vec2 size;  // world units; (0,0) = the picture's own size
    Vec2 pivot{0.5f, 0.5f};
    MaskInteraction maskInteraction = MaskInteraction::None;

    void Reflect(FieldVisitor& v) override;
    void Draw(DrawContext& context) override;
    // Upright sprites note the screen cells they can still show and cover those they fill opaquely;
    // turned ones note the parts of their picture that show anything.
    void PrepareDraw(DrawContext& context, OcclusionGrid& occlusion) override;
    void ReleaseTextures() override;

    // Size in world units before the object's scale.
    Vec2 WorldSize();
    // Axis-aligned bounds in world units.
    void Bounds(Vec2& min, Vec2& max);
    // Has `picture` made ahead, where the backend makes pictures in the background, at the size this
    // renderer would show it in the last frame's view (shown or not, active or not): a look switched
    // to later finds it ready. Nothing before a frame has been drawn.
    void AskAhead(const std::string& picture);

private:
    // Where the picture lands this frame, in output pixels.
    struct Placement {
        Rect dest;
        Vec2 centre;  // of rotation, from dest's top-left
        bool flipX = false;
        bool flipY = false;
    };
    enum class Reach { Shown, Near, Far };
    Reach ReachOf(const DrawContext& context, const Rect& dest);
    // Loads the picture at the size shown; false when there is nothing to draw (or it is off the output).
    bool Place(DrawContext& context, Placement& out);
    // Output pixels a picture of `native` size takes at this renderer's size and the world `scale`.
    Vec2 ShownSize(Vec2 native, Vec2 scale, float pixelsPerUnit) const;
    // The cells of a turned picture's own box that show anything, as pieces of that box unturned.
    void PrepareTurned();
    void DrawPieces(DrawContext& context, const std::vector<Rect>& pieces, BlendMode blend);
    SpriteMask* FindMask();
    // False when the mask has no shape to trim by (then its bounds clip the picture).
    bool DrawMasked(DrawContext& context, const Placement& p, SpriteMask& mask);

    TexturePtr texture_;
    Placement placed_;
    // Opaque cells that many or more are copied rather than blended.
    static constexpr int kMinCopiedCells = 16;

    ShownCells cells_;
    ShownCells solid_;                             // the opaque cells, copied
    std::vector<std::pair<int, int>> solidCells_;  // reused from frame to frame
    std::vector<Rect> pieces_;                     // the parts that show, when drawn in pieces this frame
    std::vector<Rect> solidPieces_;                // the opaque parts among them, drawn without blending
    std::vector<Rect> maskShape_;                  // reused from frame to frame
    bool piecewise_ = false;
    float degrees_ = 0;                          // the pieces turn by this much about the placement's centre
    static inline float lastPixelsPerUnit_ = 0;  // of the last frame drawn
    std::string texturePath_;
    int textureWidth_ = -1;
    int textureHeight_ = -1;
};

}  // namespace engine
