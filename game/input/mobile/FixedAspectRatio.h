#pragma once
#include "engine/math/Rect.h"
#include "engine/scene/Component.h"

// Letterboxes its camera to a fixed aspect ratio: bars above and below on narrower screens, left and
// right on wider ones.
class FixedAspectRatio : public engine::Component {
public:
    float targetAspect = 1.7777778f;

    void Reflect(engine::FieldVisitor& v) override;
    // The camera viewport for a screen of that size.
    engine::Rect ViewportFor(int screenWidth, int screenHeight) const;

protected:
    void Start() override;
};
