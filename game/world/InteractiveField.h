#pragma once
#include "engine/scene/Component.h"

// Base of every spot the player uses by walking up and pressing Interactive: knows whether the
// figure's body (tagged "Player") stands in the spot's trigger area. A frozen figure never counts.
class InteractiveField : public engine::Component {
  public:
    bool inCollider = false;

    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerStay2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

  private:
    static bool IsPlayer(engine::Collider2D* other);
    static bool PlayerFrozen();
};
