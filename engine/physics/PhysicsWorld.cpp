#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <filesystem>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"

namespace engine {

PhysicsWorld& PhysicsWorld::Get() {
    // Never freed: colliders still unregister from it while static objects are torn down at exit.
    static PhysicsWorld* world = new PhysicsWorld();
    return *world;
}

void PhysicsWorld::Step(float dt) {
    MoveBodies(dt);
    FindPairs();
    triggers_.Update(found_);
}

LayerCollisionMatrix& PhysicsWorld::layerCollisions() {
    // Asked at every step: the root is compared where it lies, not copied.
    const std::string& root = Resources::AssetRoot().native();
    if (!layerCollisionsLoaded_ || layerCollisionsRoot_ != root) {
        std::filesystem::path file = Resources::AssetRoot() / "Settings" / "LayerCollisions.json";
        std::error_code ec;
        layerCollisions_ =
            std::filesystem::is_regular_file(file, ec) ? LayerCollisionMatrix::Load(file) : LayerCollisionMatrix();
        layerCollisionsRoot_ = root;
        layerCollisionsLoaded_ = true;
    }
    return layerCollisions_;
}

void PhysicsWorld::MoveBodies(float dt) {
    // Indexed: a body created meanwhile is appended and simply moves from the next step on.
    for (size_t i = 0; i < bodies_.size(); ++i) bodies_[i]->Integrate(dt, gravity);
}

// Sort and sweep along x: the street is long and flat, so few boxes share an x range.
void PhysicsWorld::FindPairs() {
    const LayerCollisionMatrix& layers = layerCollisions();
    sweep_.clear();
    found_.clear();
    outOfSweep_.clear();
    for (Collider2D* c : sweepOrder_) {
        const Polygon2D* s = c->IsSimulated() ? &c->PlacedShape() : nullptr;
        if (!s || s->empty()) {
            outOfSweep_.push_back(c);
            continue;
        }
        Rect b = s->bounds();
        sweep_.push_back({b.min.x, b.min.x + b.size.x, b.min.y, b.min.y + b.size.y, c});
    }
    // Left edge, then creation: no two entries tie, so any sort gives this one order.
    auto before = [](const SweepEntry& l, const SweepEntry& r) {
        return l.minX != r.minX ? l.minX < r.minX : l.collider->sequence() < r.collider->sequence();
    };
    for (size_t i = 1; i < sweep_.size(); ++i)
        for (size_t j = i; j > 0 && before(sweep_[j], sweep_[j - 1]); --j) std::swap(sweep_[j], sweep_[j - 1]);
    sweepOrder_.clear();
    for (const SweepEntry& e : sweep_) sweepOrder_.push_back(e.collider);
    sweepOrder_.insert(sweepOrder_.end(), outOfSweep_.begin(), outOfSweep_.end());
    for (size_t i = 0; i < sweep_.size(); ++i) {
        const SweepEntry& e = sweep_[i];
        for (size_t j = i + 1; j < sweep_.size() && sweep_[j].minX <= e.maxX; ++j) {
            const SweepEntry& f = sweep_[j];
            if (f.minY > e.maxY || e.minY > f.maxY) continue;
            if (!layers.Collides(e.collider->gameObject()->layer, f.collider->gameObject()->layer)) continue;
            TestPair(e.collider, f.collider);
        }
    }
}

void PhysicsWorld::TestPair(Collider2D* x, Collider2D* y) {
    if (!x->isTrigger && !y->isTrigger) return;
    if (x->gameObject() == y->gameObject()) return;
    if (!x->shape().Overlaps(y->shape())) return;
    Rigidbody2D* body = x->attachedRigidbody();
    if (body && body == y->attachedRigidbody()) return;
    if (y->sequence() < x->sequence()) std::swap(x, y);
    found_.push_back({x, y, x->sequence(), y->sequence(), false});
}

void PhysicsWorld::AddCollider(Collider2D* c) {
    // Sequences only grow, so appending keeps creation order.
    colliders_.push_back(c);
    sweepOrder_.push_back(c);
}

void PhysicsWorld::RemoveCollider(Collider2D* c) {
    triggers_.Forget(c, false);
    colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), c), colliders_.end());
    sweepOrder_.erase(std::remove(sweepOrder_.begin(), sweepOrder_.end(), c), sweepOrder_.end());
}

void PhysicsWorld::ColliderDestroyed(Collider2D* c) { triggers_.Forget(c, true); }

void PhysicsWorld::AddBody(Rigidbody2D* b) { bodies_.push_back(b); }

void PhysicsWorld::RemoveBody(Rigidbody2D* b) {
    bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), b), bodies_.end());
}

}  // namespace engine
