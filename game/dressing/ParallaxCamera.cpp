#include "game/dressing/ParallaxCamera.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Transform.h"

HOMEWARD_COMPONENT(ParallaxCamera);

void ParallaxCamera::Awake() { oldPosition = transform()->position().x; }

void ParallaxCamera::Update() {
    float x = transform()->position().x;
    if (x == oldPosition) return;
    float delta = oldPosition - x;
    // A background may register while the camera moves; walk a copy.
    auto callbacks = onCameraTranslate;
    for (const auto& callback : callbacks) callback(delta);
    oldPosition = x;
}
