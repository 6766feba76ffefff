#pragma once
#include "engine/math/Vec2.h"

namespace engine::ui {

class RectTransform;

// Between the world, the screen and canvas space, through the main camera and the current Screen.
class UiProjection {
public:
    // A world point as screen pixels of the game area (origin top-left, y down); the point itself when
    // there is no main camera.
    static Vec2 WorldToScreenPoint(Vec2 world);
    // A screen point in the local space of `parent` (a UI element's parent), for placing children.
    static Vec2 ScreenToLocal(const RectTransform& parent, Vec2 screen);
};

}  // namespace engine::ui
