/*
 * Maps points between the world, the camera's viewport and screen pixels, and keeps the list of
 * enabled cameras that main() picks from. The viewport's pixel rectangle gives the aspect, the
 * aspect gives the visible world rectangle, and the point conversions scale between those two
 * rectangles. World y grows upwards while viewport and screen y grow downwards, so the flip is
 * made in the two world-viewport conversions and nowhere else.
 */
#include "engine/camera/Camera.h"

#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LiveList.h"
#include "engine/serial/FieldVisitor.h"

namespace engine {

HOMEWARD_COMPONENT(Camera);

namespace {

LiveList<Camera>& Live() {
    static LiveList<Camera> live;
    return live;
}

}  // namespace

// A tagged camera wins over an untagged one visited earlier; with no tag the first visited is
// taken, and with no live camera the result is null.
Camera* Camera::main() {
    Camera* tagged = nullptr;
    Camera* first = nullptr;
    Live().ForEach([&](Camera* c) {
        if (c->gameObject()->destroyed()) return;
        if (!tagged && c->gameObject()->CompareTag("MainCamera")) tagged = c;
        if (!first) first = c;
    });
    return tagged ? tagged : first;
}

void Camera::OnEnable() { Live().Add(this); }

void Camera::OnDisable() { Live().Remove(this); }

Rect Camera::PixelRect(int screenW, int screenH) const {
    const Vec2 screen{static_cast<float>(screenW), static_cast<float>(screenH)};
    return {{viewport.min.x * screen.x, viewport.min.y * screen.y},
            {viewport.size.x * screen.x, viewport.size.y * screen.y}};
}

float Camera::Aspect(int screenW, int screenH) const {
    const Rect px = PixelRect(screenW, screenH);
    // A viewport without height counts as square, which avoids dividing by zero.
    return px.size.y > 0 ? px.size.x / px.size.y : 1.0f;
}

float Camera::aspect() const { return Aspect(Screen::width(), Screen::height()); }

Rect Camera::VisibleWorldRect(int screenW, int screenH) const {
    // orthographicSize is half the visible height: 5 on a full 1000 x 500 viewport has aspect 2
    // and shows 20 x 10 units.
    const Vec2 half{orthographicSize * Aspect(screenW, screenH), orthographicSize};
    return {transform()->position() - half, half * 2};
}

Vec2 Camera::WorldToViewportPoint(Vec2 world, int screenW, int screenH) const {
    const Rect view = VisibleWorldRect(screenW, screenH);
    // With a view from y -5 to 5, world y 5 gives 0 and -5 gives 1.
    return {(world.x - view.min.x) / view.size.x, (view.Max().y - world.y) / view.size.y};
}

Vec2 Camera::ViewportToWorldPoint(Vec2 viewportPoint, int screenW, int screenH) const {
    const Rect view = VisibleWorldRect(screenW, screenH);
    return {view.min.x + viewportPoint.x * view.size.x, view.Max().y - viewportPoint.y * view.size.y};
}

Vec2 Camera::WorldToScreenPoint(Vec2 world, int screenW, int screenH) const {
    const Rect px = PixelRect(screenW, screenH);
    const Vec2 v = WorldToViewportPoint(world, screenW, screenH);
    return {px.min.x + v.x * px.size.x, px.min.y + v.y * px.size.y};
}

Vec2 Camera::ScreenToWorldPoint(Vec2 screen, int screenW, int screenH) const {
    const Rect px = PixelRect(screenW, screenH);
    // Needs a viewport with width and height; points outside it are not clamped.
    const Vec2 v{(screen.x - px.min.x) / px.size.x, (screen.y - px.min.y) / px.size.y};
    return ViewportToWorldPoint(v, screenW, screenH);
}

void Camera::Reflect(FieldVisitor& v) {
    v.Field("orthographicSize", orthographicSize);
    v.Record("viewport", [this](FieldVisitor& r) {
        r.Field("min", viewport.min);
        r.Field("size", viewport.size);
    });
    v.Field("backgroundColor", backgroundColor);
    v.Field("depth", depth);
}

}  // namespace engine
