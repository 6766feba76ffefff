#pragma once
#include <string>
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/physics/TriggerPair.h"
#include "engine/physics/TriggerTracker.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

// Every collider and body of the program, and the physics step: move bodies by their velocity, then
// report the trigger pairs (see TriggerTracker for who hears what).
//
// Any two colliders on different objects with at least one trigger among them form a pair; unlike
// some engines no body is required on either side, and colliders moved by the same body never pair.
// Colliders whose objects' layers are off towards each other in the layer matrix never pair either.
//
// Leaving is reported at the first step after a collider, its object or a parent is switched off
// or marked for destruction. A collider actually freed at the end of the frame (or by a scene load)
// before any step saw it off reports its partners' Exit right then, outside the step, so the partner
// still gets a live collider as argument.
class PhysicsWorld {
public:
    static PhysicsWorld& Get();

    void Step(float dt);
    // Colliders in creation order, live or not; shapes are as placed by the last step or query.
    const std::vector<Collider2D*>& colliders() const { return colliders_; }
    size_t triggerPairCount() const { return triggers_.pairCount(); }
    // Which layers meet, read from Settings/LayerCollisions.json of the asset root (every pair on
    // without it) and read again when the asset root changes; changes made here last until then.
    LayerCollisionMatrix& layerCollisions();

    Vec2 gravity{0, -9.81f};

private:
    friend class Collider2D;
    friend class Rigidbody2D;

    struct SweepEntry {
        float minX, maxX, minY, maxY;
        Collider2D* collider;
    };

    PhysicsWorld() = default;
    void AddCollider(Collider2D* c);
    void RemoveCollider(Collider2D* c);
    void ColliderDestroyed(Collider2D* c);
    void AddBody(Rigidbody2D* b);
    void RemoveBody(Rigidbody2D* b);

    void MoveBodies(float dt);
    void FindPairs();
    void TestPair(Collider2D* x, Collider2D* y);

    std::vector<Collider2D*> colliders_;
    std::vector<Rigidbody2D*> bodies_;
    // Every collider in the order of the last sweep, those that took no part and new ones after: a
    // step sorts what is nearly sorted already.
    std::vector<Collider2D*> sweepOrder_;
    std::vector<Collider2D*> outOfSweep_;
    std::vector<SweepEntry> sweep_;
    std::vector<TriggerPair> found_;
    TriggerTracker triggers_;
    LayerCollisionMatrix layerCollisions_;
    std::string layerCollisionsRoot_;
    bool layerCollisionsLoaded_ = false;
};

}  // namespace engine
