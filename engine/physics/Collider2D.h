#pragma once
#include <vector>

#include "engine/math/Affine2.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"
#include "engine/physics/Polygon2D.h"
#include "engine/scene/Component.h"

namespace engine {

class Rigidbody2D;

// Base of the shapes that take part in triggers and queries. A collider follows its object's world
// transform (position, rotation, scale, mirroring included) and is re-placed at every physics step
// and every query, so moving an object in Update needs no sync call.
//
// Trigger callbacks: see PhysicsWorld. `enabled()` is the component's own switch.
class Collider2D : public Component {
public:
    Collider2D();
    ~Collider2D() override;

    Vec2 offset;             // shape centre in the object's local space
    bool isTrigger = false;  // only pairs with at least one trigger are reported

    // World-space axis-aligned bounds of the placed shape.
    Rect bounds() const;
    bool OverlapPoint(Vec2 worldPoint) const;
    // The body moving this collider: the nearest Rigidbody2D on this object or a parent, if any.
    Rigidbody2D* attachedRigidbody() const;

    // Taking part right now: enabled, on an active object that is not being destroyed, with a shape.
    bool IsSimulated() const;
    // Creation order of colliders; fixes the order of trigger callbacks and of equal-distance ray hits.
    long long sequence() const { return sequence_; }

    // Re-places the shape from the current transform and returns it.
    const Polygon2D& PlacedShape() const;
    // The shape as placed by the last PlacedShape() call.
    const Polygon2D& shape() const { return shape_; }

    void Reflect(FieldVisitor& v) override;

protected:
    // The outline in the object's local space, offset applied.
    virtual void BuildLocalOutline(std::vector<Vec2>& out) const = 0;
    // Partners still alive get their Exit before this collider goes away.
    void OnDestroy() override;

private:
    long long sequence_;
    mutable std::vector<Vec2> outline_;
    mutable Polygon2D shape_;
    // What shape_ was placed from: most colliders stand still, and every query places them all.
    mutable std::vector<Vec2> placedOutline_;
    mutable Affine2 placedMatrix_;
    mutable bool placed_ = false;
    // The body found at the tree version it was looked up at: every pair and trigger call asks.
    mutable Rigidbody2D* body_ = nullptr;
    mutable unsigned long long bodyVersion_ = 0;
};

}  // namespace engine
