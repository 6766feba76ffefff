/*
 * Computes UI rectangles from anchors and writes them to the transforms. The canvas calls
 * SetRootLayout on its root, and Layout then passes down the tree, each parent handing its
 * own-space rectangle to its children. The screen queries push the stored rectangle through the
 * world matrix, so they reflect the last layout or size change.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/serial/FieldVisitor.h"

namespace engine::ui {

HOMEWARD_COMPONENT(RectTransform);

void RectTransform::Reflect(FieldVisitor& v) {
    v.Field("anchorMin", anchorMin);
    v.Field("anchorMax", anchorMax);
    v.Field("pivot", pivot);
    v.Field("anchoredPosition", anchoredPosition);
    v.Field("sizeDelta", sizeDelta);
}

void RectTransform::Layout(const Rect& parentRect) {
    Transform* t = transform();
    // Someone moved the element since the last layout (a follow script): keep that move.
    if (placed_ && !(t->localPosition() == lastWritten_)) anchoredPosition += t->localPosition() - lastWritten_;
    // In a parent from (-960, -540) sized 1920x1080, anchors (0, 0) to (1, 0), sizeDelta (-40,
    // 100) and pivot (0.5, 0) give a size of 1880x100, with the pivot at (0, -540) plus
    // anchoredPosition.
    Vec2 lo{parentRect.min.x + parentRect.size.x * anchorMin.x, parentRect.min.y + parentRect.size.y * anchorMin.y};
    Vec2 hi{parentRect.min.x + parentRect.size.x * anchorMax.x, parentRect.min.y + parentRect.size.y * anchorMax.y};
    Vec2 size = hi - lo + sizeDelta;
    Vec2 at{lo.x + (hi.x - lo.x) * pivot.x + anchoredPosition.x, lo.y + (hi.y - lo.y) * pivot.y + anchoredPosition.y};
    rect_ = {{-pivot.x * size.x, -pivot.y * size.y}, size};
    t->SetLocalPosition(at);
    // The next Layout compares against this to tell an outside move from its own: written at x 10
    // and found at 25, anchoredPosition.x grows by 15.
    lastWritten_ = at;
    placed_ = true;
    LayoutChildren();
}

void RectTransform::SetRootLayout(Vec2 size, Vec2 screenCentre, float scale) {
    // The root ignores its anchors, and its own pivot and sizeDelta are overwritten.
    pivot = {0.5f, 0.5f};
    rect_ = {{-size.x * 0.5f, -size.y * 0.5f}, size};
    sizeDelta = size;
    Transform* t = transform();
    t->SetLocalPosition(screenCentre);
    // Canvas space has y up; the screen has y down.
    t->SetLocalScale({scale, -scale});
    t->SetLocalRotation(0);
    lastWritten_ = screenCentre;
    placed_ = true;
    LayoutChildren();
}

void RectTransform::LayoutChildren() {
    for (Transform* child : transform()->children()) {
        GameObject* o = child->gameObject();
        if (!o->activeSelf()) continue;
        // A child without a RectTransform ends the walk, so elements below it are not laid out.
        if (auto* r = o->GetComponent<RectTransform>()) r->Layout(rect_);
    }
}

void RectTransform::ScreenCorners(Vec2 out[4]) const {
    Affine2 m = transform()->WorldMatrix();
    Vec2 lo = rect_.min, hi = rect_.Max();
    out[0] = m.Apply(lo);
    out[1] = m.Apply({lo.x, hi.y});
    out[2] = m.Apply(hi);
    out[3] = m.Apply({hi.x, lo.y});
}

Rect RectTransform::ScreenRect() const {
    Vec2 c[4];
    ScreenCorners(c);
    // Bounds are taken over all four corners, because the root's y flip swaps top and bottom and a
    // rotation can make any corner the outermost.
    Vec2 lo = c[0], hi = c[0];
    for (Vec2 p : c) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo, hi - lo};
}

void RectTransform::SetSizeWithCurrentAnchors(Vec2 size) {
    Vec2 parentSize;
    if (Transform* p = transform()->parent())
        if (auto* r = p->gameObject()->GetComponent<RectTransform>()) parentSize = r->size();
    Vec2 span{parentSize.x * (anchorMax.x - anchorMin.x), parentSize.y * (anchorMax.y - anchorMin.y)};
    // Reverses the sum in Layout: size 300 with anchors 0 to 1 in a parent 1000 wide needs a
    // sizeDelta of -700.
    sizeDelta = size - span;
    // Makes size() right at once; the children follow at the next Layout.
    rect_ = {{-pivot.x * size.x, -pivot.y * size.y}, size};
}

}  // namespace engine::ui
