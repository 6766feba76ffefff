#pragma once
#include "engine/math/Vec2.h"
#include "engine/scene/Component.h"

namespace engine {

// A body that the physics step moves by its velocity. There is no collision response: the game's
// bodies walk on fixed lines and meet the world only through triggers.
//
// Kinematic bodies move by their velocity too (vehicles and the figure are driven that way); the
// kinematic switch only keeps gravity off. Dynamic bodies add gravity × gravityScale to the velocity
// first. A body that is not `simulated`, or whose object is inactive, stays where it is.
class Rigidbody2D : public Component {
public:
    Rigidbody2D();
    ~Rigidbody2D() override;

    Vec2 velocity;
    bool isKinematic = false;
    float gravityScale = 0;
    bool simulated = true;

    Vec2 position() const;
    // Advances this body by `dt` seconds.
    void Integrate(float dt, Vec2 gravity);

    void Reflect(FieldVisitor& v) override;
};

}  // namespace engine
