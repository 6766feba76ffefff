/*
 * Registers each collider with PhysicsWorld for its lifetime and places its local outline in the
 * world on demand. Bounds and point tests go through PlacedShape, which reuses the last result
 * while outline and matrix are unchanged.
 */
#include "engine/physics/Collider2D.h"

#include <cstring>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/serial/FieldVisitor.h"

namespace engine {
namespace {
// Incremented before use, so the first collider gets 1 and later ones get higher numbers.
long long nextSequence = 0;
}

Collider2D::Collider2D() : sequence_(++nextSequence) { PhysicsWorld::Get().AddCollider(this); }

Collider2D::~Collider2D() { PhysicsWorld::Get().RemoveCollider(this); }

void Collider2D::OnDestroy() { PhysicsWorld::Get().ColliderDestroyed(this); }

bool Collider2D::IsSimulated() const {
    GameObject* o = gameObject();
    return enabled() && o && o->activeInHierarchy() && !o->destroyed();
}

const Polygon2D& Collider2D::PlacedShape() const {
    // Rebuilt on every call, so a changed offset or size is noticed without a dirty flag.
    outline_.clear();
    BuildLocalOutline(outline_);
    GameObject* o = gameObject();
    const Affine2 toWorld = o ? o->transform()->WorldMatrix() : Affine2{};
    // Compared bit for bit: the same outline and matrix place the very same shape again.
    const bool same =
        placed_ && std::memcmp(&toWorld, &placedMatrix_, sizeof toWorld) == 0 &&
        outline_.size() == placedOutline_.size() &&
        (outline_.empty() || std::memcmp(outline_.data(), placedOutline_.data(), outline_.size() * sizeof(Vec2)) == 0);
    // A bitwise mismatch between equal values, such as 0 and -0, merely costs another Assign.
    if (same) return shape_;
    shape_.Assign(outline_, toWorld);
    placedMatrix_ = toWorld;
    placedOutline_ = outline_;
    placed_ = true;
    return shape_;
}

Rect Collider2D::bounds() const { return PlacedShape().bounds(); }

bool Collider2D::OverlapPoint(Vec2 worldPoint) const { return PlacedShape().Contains(worldPoint); }

Rigidbody2D* Collider2D::attachedRigidbody() const {
    GameObject* o = gameObject();
    if (!o) return nullptr;
    const unsigned long long version = World::Get().treeVersion();
    // The parent search is repeated only after the tree version changes; a null result is cached
    // as well.
    if (bodyVersion_ != version) {
        body_ = o->GetComponentInParent<Rigidbody2D>();
        bodyVersion_ = version;
    }
    return body_;
}

void Collider2D::Reflect(FieldVisitor& v) {
    v.Field("offset", offset);
    v.Field("isTrigger", isTrigger);
}

}  // namespace engine
