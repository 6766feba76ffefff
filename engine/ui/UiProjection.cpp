/*
 * Keeps no state: each call reads the camera and screen size or the parent's transform anew, so a
 * result is out of date once these change.
 */
#include "engine/ui/UiProjection.h"

#include "engine/camera/Camera.h"
#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

Vec2 UiProjection::WorldToScreenPoint(Vec2 world) {
    Camera* cam = Camera::main();
    return cam ? cam->WorldToScreenPoint(world, Screen::width(), Screen::height()) : world;
}

Vec2 UiProjection::ScreenToLocal(const RectTransform& parent, Vec2 screen) {
    return parent.transform()->InverseTransformPoint(screen);
}

}  // namespace engine::ui
