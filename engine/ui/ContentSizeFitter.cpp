/*
 * Sizes a rectangle to its text: it finds the text, sets the width it may wrap at, measures it at
 * the canvas scale, and writes the padded result back through the RectTransform. The width must be
 * known before measuring, because the height depends on where lines break.
 */
#include "engine/ui/ContentSizeFitter.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine::ui {

HOMEWARD_COMPONENT(ContentSizeFitter);

void ContentSizeFitter::Reflect(FieldVisitor& v) {
    v.Field("horizontalFit", horizontalFit);
    v.Field("verticalFit", verticalFit);
    v.Field("padding", padding);
    v.Field("minSize", minSize);
    v.Field("maxWidth", maxWidth);
}

void ContentSizeFitter::Fit() {
    RectTransform* rt = gameObject()->GetComponent<RectTransform>();
    if (!rt) return;
    Text* text = gameObject()->GetComponent<Text>();
    if (!text) text = gameObject()->GetComponentInChildren<Text>();
    if (!text) return;
    RectTransform* textRect = text->rectTransform();
    // Text is measured at the scale of the canvas above it, or at 1 without one.
    Canvas* canvas = gameObject()->GetComponentInParent<Canvas>(true);
    float scale = canvas ? canvas->scaleFactor() : 1.f;
    Vec2 size = rt->size();
    // Let the text lay out at the width it may take, then measure it.
    float width = horizontalFit ? (maxWidth > 0 ? maxWidth : 100000.f) : size.x - padding.x;
    // With a fixed width of 300 and padding.x of 40 the text wraps at 260; padding wider than the
    // rectangle gives 0, not a negative width.
    text->SetWrapWidthOverride(std::max(0.f, width));
    Vec2 preferred = text->PreferredSize(scale);
    Vec2 wanted = preferred + padding;
    if (horizontalFit) size.x = std::max(minSize.x, wanted.x);
    if (verticalFit) size.y = std::max(minSize.y, wanted.y);
    rt->SetSizeWithCurrentAnchors(size);
    // A text on a child gets the size without padding. On the same object that would undo the
    // padded size just set.
    if (textRect && textRect != rt) textRect->SetSizeWithCurrentAnchors(preferred);
}

}  // namespace engine::ui
