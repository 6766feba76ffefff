#pragma once
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/scene/LiveList.h"

namespace engine {

// 2D lighting. With any light in the scene, the world is multiplied by a light map: the global
// light's colour times its intensity everywhere, plus every point light as a soft disc (or its
// `sprite` as the light's shape). Intensity is a plain field, so tweens can fade lights.
class Light2D : public Component {
public:
    enum class Type { Global = 0, Point = 1, Sprite = 2 };

    Type lightType = Type::Point;
    Color color{1, 0.9f, 0.66f, 1};
    float intensity = 1;
    float outerRadius = 2;  // world units (point lights)
    std::string sprite;     // shape of a sprite light
    Vec2 size{1, 1};        // world size of a sprite light

    void Reflect(FieldVisitor& v) override;
    // The ones switched on, for the draw system.
    static LiveList<Light2D>& Live();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
