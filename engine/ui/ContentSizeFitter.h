#pragma once
#include "engine/math/Vec2.h"
#include "engine/scene/Component.h"

namespace engine::ui {

// Grows a rectangle with its text, as speech bubbles do. The content is the Text on the same object,
// else the first active Text among the children; the size becomes the text's preferred size plus
// `padding` (total horizontal, total vertical), never below `minSize`. With the horizontal fit off,
// the width stays and the text wraps inside it (width minus padding), so the bubble grows in height.
class ContentSizeFitter : public Component {
public:
    bool horizontalFit = false;
    bool verticalFit = true;
    Vec2 padding{0, 0};
    Vec2 minSize{0, 0};
    float maxWidth = 0;  // canvas units; 0 = no limit (the text wraps at it when fitting horizontally)

    void Reflect(FieldVisitor& v) override;
    // Resizes now; the canvas calls it before each layout.
    void Fit();
};

}  // namespace engine::ui
