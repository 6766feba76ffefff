#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

// One closed outline of `points` (local space, either winding, convex or not), moved by `offset`.
class PolygonCollider2D : public Collider2D {
public:
    std::vector<Vec2> points;

    void Reflect(FieldVisitor& v) override;

protected:
    void BuildLocalOutline(std::vector<Vec2>& out) const override;
};

}  // namespace engine
