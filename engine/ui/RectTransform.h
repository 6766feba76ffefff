#pragma once
#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Component.h"

namespace engine::ui {

// The layout rectangle of a UI element, in the units of its canvas (1920x1080 reference pixels,
// y up inside the canvas). Each frame its rectangle is placed by its anchors inside the parent's:
// the anchor corners are fractions of the parent rectangle, `sizeDelta` is added to the distance
// between them, and the pivot sits at `anchoredPosition` from the pivot-weighted anchor point.
// Moving the object's transform directly (following a world object) shifts anchoredPosition to match.
class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100, 100};

    void Reflect(FieldVisitor& v) override;

    // The rectangle in the element's own space, `min` relative to the pivot (y up).
    Rect rect() const { return rect_; }
    Vec2 size() const { return rect_.size; }
    // Places this element inside `parentRect` (the parent's own-space rectangle) and its children inside it.
    void Layout(const Rect& parentRect);
    // Used by the canvas for its root: a fixed rectangle, position and scale.
    void SetRootLayout(Vec2 size, Vec2 screenCentre, float scale);
    // Screen pixel bounds (origin top-left, y down) of the laid-out rectangle.
    Rect ScreenRect() const;
    // Corners in screen pixels: bottom-left, top-left, top-right, bottom-right.
    void ScreenCorners(Vec2 out[4]) const;
    void SetSizeWithCurrentAnchors(Vec2 size);

private:
    void LayoutChildren();
    Rect rect_{{-50, -50}, {100, 100}};
    Vec2 lastWritten_;
    bool placed_ = false;
};

}  // namespace engine::ui
