/*
 * Computes a centred viewport of the target aspect ratio and gives it to the camera on the same
 * object once, in Start.
 */
#include "game/input/mobile/FixedAspectRatio.h"

#include "engine/camera/Camera.h"
#include "engine/platform/Screen.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/serial/FieldVisitor.h"

HOMEWARD_COMPONENT(FixedAspectRatio);

void FixedAspectRatio::Reflect(engine::FieldVisitor& v) { v.Field("targetAspect", targetAspect); }

engine::Rect FixedAspectRatio::ViewportFor(int screenWidth, int screenHeight) const {
    // Below 1 the screen is too narrow: 1600x1200 against 16:9 gives 0.75, so height 0.75 starting
    // at 0.125. 2400x1080 gives 1.25, so width 0.8 starting at 0.1.
    float a = (static_cast<float>(screenWidth) / static_cast<float>(screenHeight)) / targetAspect;
    if (a < 1) return {{0, (1 - a) / 2}, {1, a}};
    return {{(1 - 1 / a) / 2, 0}, {1 / a, 1}};
}

void FixedAspectRatio::Start() {
    if (auto* camera = gameObject()->GetComponent<engine::Camera>())
        camera->viewport = ViewportFor(engine::Screen::width(), engine::Screen::height());
}
