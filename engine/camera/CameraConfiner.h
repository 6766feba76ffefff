#pragma once
#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Component.h"

namespace engine {

// Keeps the whole view of the virtual camera on the same object inside `bounds` (world units,
// `min` bottom-left). Switch it off (enabled flag) to let the view go anywhere.
class CameraConfiner : public Component {
public:
    Rect bounds{{-10, -5}, {20, 10}};

    // The nearest centre whose view of that half height and aspect lies inside the bounds; on an
    // axis where the view is larger than the bounds, the bounds' centre.
    Vec2 Confine(Vec2 centre, float orthographicSize, float aspect) const;

    void Reflect(FieldVisitor& v) override;
};

}  // namespace engine
