/*
 * Keeps a body registered with the physics world from construction to destruction, since the world
 * holds only a raw pointer, and moves it whenever the world's step calls Integrate.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/serial/FieldVisitor.h"

namespace engine {

HOMEWARD_COMPONENT(Rigidbody2D);

Rigidbody2D::Rigidbody2D() { PhysicsWorld::Get().AddBody(this); }

Rigidbody2D::~Rigidbody2D() { PhysicsWorld::Get().RemoveBody(this); }

Vec2 Rigidbody2D::position() const { return gameObject() ? gameObject()->transform()->position() : Vec2{}; }

void Rigidbody2D::Integrate(float dt, Vec2 gravity) {
    GameObject* o = gameObject();
    if (!simulated || !o || !o->activeInHierarchy()) return;
    // Velocity changes before the position does: with gravity -9.81, gravityScale 1 and dt 0.02, a
    // resting body gains -0.1962 and already moves -0.003924 in this step.
    if (!isKinematic) velocity += gravity * (gravityScale * dt);
    // Resting bodies keep their transform untouched, so no rounding creeps into placed scenery.
    if (velocity == Vec2{}) return;
    Transform* t = o->transform();
    t->SetPosition(t->position() + velocity * dt);
}

void Rigidbody2D::Reflect(FieldVisitor& v) {
    v.Field("velocity", velocity);
    v.Field("isKinematic", isKinematic);
    v.Field("gravityScale", gravityScale);
    v.Field("simulated", simulated);
}

}  // namespace engine
