#pragma once
#include <string>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace engine {

struct DrawContext;

// Trims sprites whose mask interaction is "visible inside": they are drawn only where this mask's
// picture is not see-through (its shape, to 4 texels of the picture as shown unscaled), or within
// `size` when the mask has no picture. Sprites look for a mask on themselves and their children,
// then on their parents, then take the first one in the scene.
class SpriteMask : public Component {
public:
    std::string sprite;
    Vec2 size;  // world units; (0,0) = the picture's own size
    Vec2 pivot{0.5f, 0.5f};

    void Reflect(FieldVisitor& v) override;
    void Bounds(Vec2& min, Vec2& max) const;
    // Where the mask lets sprites show, as output-pixel rectangles; false when only the bounds are
    // known (no picture, or one without a known shape).
    bool Shape(DrawContext& context, std::vector<Rect>& out);

private:
    TexturePtr texture_;
    std::string texturePath_;
    int textureWidth_ = -1;
    int textureHeight_ = -1;
};

}  // namespace engine
