#pragma once
#include <string>

#include "engine/math/Vec2.h"
#include "engine/scene/Component.h"

namespace engine {

// Trims sprites whose mask interaction is "visible inside": they are drawn only within this mask's
// bounds (the mask's picture rectangle, or `size` when set). Sprites look for a mask on themselves or
// their parents first, then take the first one in the scene.
class SpriteMask : public Component {
public:
    std::string sprite;
    Vec2 size;  // world units; (0,0) = the picture's own size
    Vec2 pivot{0.5f, 0.5f};

    void Reflect(FieldVisitor& v) override;
    void Bounds(Vec2& min, Vec2& max) const;
};

}  // namespace engine
