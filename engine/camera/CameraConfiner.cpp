/*
 * Limits a view centre to a rectangle, one axis at a time, for a virtual camera to apply before it
 * stores its state.
 */
#include "engine/camera/CameraConfiner.h"

#include <algorithm>

#include "engine/serial/FieldVisitor.h"

namespace engine {

HOMEWARD_COMPONENT(CameraConfiner);

namespace {

// With bounds -10 to 10 and a half view of 8, a centre of 5 becomes 2. The first test also keeps
// the clamp limits in order.
float ConfineAxis(float centre, float halfView, float low, float high) {
    if (high - low <= halfView * 2) return (low + high) * 0.5f;
    return std::clamp(centre, low + halfView, high - halfView);
}

}  // namespace

Vec2 CameraConfiner::Confine(Vec2 centre, float orthographicSize, float aspect) const {
    const Vec2 high = bounds.Max();
    return {ConfineAxis(centre.x, orthographicSize * aspect, bounds.min.x, high.x),
            ConfineAxis(centre.y, orthographicSize, bounds.min.y, high.y)};
}

void CameraConfiner::Reflect(FieldVisitor& v) {
    v.Record("bounds", [this](FieldVisitor& r) {
        r.Field("min", bounds.min);
        r.Field("size", bounds.size);
    });
}

}  // namespace engine
