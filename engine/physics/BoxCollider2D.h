#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

// A rectangle of `size` centred on `offset` in the object's local space.
class BoxCollider2D : public Collider2D {
public:
    Vec2 size{1, 1};

    void Reflect(FieldVisitor& v) override;

protected:
    void BuildLocalOutline(std::vector<Vec2>& out) const override;
};

}  // namespace engine
