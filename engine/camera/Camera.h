#pragma once
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Component.h"

namespace engine {

// An orthographic 2D camera. The view is centred on the object's world position and never rotates.
//
// Screen-side conventions (pixels, viewport points and the viewport rect) all have y growing
// downwards: (0, 0) is the top-left corner. World space has y growing upwards.
class Camera : public Component {
public:
    // Half the view height in world units.
    float orthographicSize = 5;
    // The part of the screen drawn into, normalised 0..1, `min` at its top-left corner.
    Rect viewport{{0, 0}, {1, 1}};
    Color backgroundColor{0.43f, 0.51f, 0.59f};
    // Cameras draw in rising depth order.
    float depth = 0;

    // The enabled camera on an active object tagged "MainCamera", else the first one switched on; may
    // be null. Cheap: only the cameras that are on are looked at.
    static Camera* main();

    // Viewport rect in pixels for a screen of that size.
    Rect PixelRect(int screenW, int screenH) const;
    // Width over height of the drawn area; the current Screen's when no size is given.
    float Aspect(int screenW, int screenH) const;
    float aspect() const;
    // The world rectangle the camera shows (`min` bottom-left).
    Rect VisibleWorldRect(int screenW, int screenH) const;

    Vec2 WorldToViewportPoint(Vec2 world, int screenW, int screenH) const;
    Vec2 ViewportToWorldPoint(Vec2 viewportPoint, int screenW, int screenH) const;
    Vec2 WorldToScreenPoint(Vec2 world, int screenW, int screenH) const;
    Vec2 ScreenToWorldPoint(Vec2 screen, int screenW, int screenH) const;

    void Reflect(FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
