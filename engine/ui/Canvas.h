#pragma once
#include "engine/math/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/scene/LiveList.h"

namespace engine::ui {

// A screen-space UI root. It scales its content from the 1920x1080 reference with the screen:
// the scale is the width ratio and the height ratio blended (geometrically) by
// `matchWidthOrHeight` (0 = width, 1 = height). Higher `sortingOrder` draws on top.
class Canvas : public Component {
public:
    int sortingOrder = 0;
    Vec2 referenceResolution{1920, 1080};
    float matchWidthOrHeight = 0.5f;

    void Reflect(FieldVisitor& v) override;

    float ScaleFor(int screenWidth, int screenHeight) const;
    float scaleFactor() const { return scale_; }
    // Lays out this canvas for a screen of that size (the object needs a RectTransform).
    void Layout(int screenWidth, int screenHeight);
    // A canvas under another canvas is part of it, not a root.
    bool isRoot() const;
    // The canvases that are switched on, for the canvas renderer.
    static LiveList<Canvas>& Live();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float scale_ = 1;
};

}  // namespace engine::ui
