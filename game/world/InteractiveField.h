#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

// Base of every spot the player uses by walking up and pressing Interactive: knows whether the
// figure's body (tagged "Player") stands in the spot's trigger area. A frozen figure never counts.
class InteractiveField : public engine::Component {
public:
    bool inCollider = false;

    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerStay2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

protected:
    // Switches a prompt only when it differs, so its icon's enable and disable steps run once per change.
    static void ShowPrompt(engine::Ref<engine::GameObject>& icon, bool isShow);
    // A press of Interactive that counts: control enabled (or interaction alone); consumes a touch press.
    static bool InteractivePressed();

private:
    static bool IsPlayer(engine::Collider2D* other);
    static bool PlayerFrozen();
};
