/*
 * Fits a canvas to the screen and keeps the list of enabled canvases. Layout finds or adds the
 * RectTransform, takes the scale from ScaleFor and passes on the screen size in canvas units, the
 * screen centre and the scale.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

HOMEWARD_COMPONENT(Canvas);

LiveList<Canvas>& Canvas::Live() {
    static LiveList<Canvas> live;
    return live;
}

void Canvas::OnEnable() { Live().Add(this); }

void Canvas::OnDisable() { Live().Remove(this); }

void Canvas::Reflect(FieldVisitor& v) {
    v.Field("sortingOrder", sortingOrder);
    v.Field("referenceResolution", referenceResolution);
    v.Field("matchWidthOrHeight", matchWidthOrHeight);
}

float Canvas::ScaleFor(int screenWidth, int screenHeight) const {
    float lw = std::log2(static_cast<float>(screenWidth) / referenceResolution.x);
    float lh = std::log2(static_cast<float>(screenHeight) / referenceResolution.y);
    // Blending logarithms lets opposite changes cancel out: double the reference width (1) and
    // half its height (-1) at a match of 0.5 give exp2(0), a scale of 1.
    return std::exp2(lw + (lh - lw) * matchWidthOrHeight);
}

void Canvas::Layout(int screenWidth, int screenHeight) {
    auto* rt = gameObject()->GetComponent<RectTransform>();
    if (!rt) rt = gameObject()->AddComponent<RectTransform>();
    scale_ = ScaleFor(screenWidth, screenHeight);
    Vec2 screen{static_cast<float>(screenWidth), static_cast<float>(screenHeight)};
    rt->SetRootLayout(screen / scale_, screen * 0.5f, scale_);
}

// The search starts at the parent, so the canvas does not find itself.
bool Canvas::isRoot() const {
    Transform* p = transform()->parent();
    return !p || !p->gameObject()->GetComponentInParent<Canvas>(true);
}

}  // namespace engine::ui
