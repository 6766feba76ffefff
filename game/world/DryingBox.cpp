/*
 * Walks the figure into the booth or out of it, choosing by CheckInDryingBox when Interactive is
 * pressed. The box only collects walk points and its umbrella child in Awake and passes them to
 * the static hooks, which carry out the walk.
 */
#include "game/world/DryingBox.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerStateManager.h"
#include "game/world/WalkPoints.h"

HOMEWARD_COMPONENT(DryingBox);

void DryingBox::Reflect(engine::FieldVisitor& v) {
    engine::ReflectRef(v, "openIcon_recover", openIcon_recover, "GameObject");
    engine::ReflectRef(v, "openIcon_exit", openIcon_exit, "GameObject");
}

void DryingBox::Awake() {
    Animator = gameObject()->GetComponent<engine::Animator>();
    positions = WalkPoints::Collect(gameObject());
    // Stays null without such a child, and the hooks then receive null.
    if (engine::Transform* inside = transform()->Find("Umbrella")) umbrella = inside->gameObject();
}

void DryingBox::Update() {
    PlayerStateManager* states = PlayerStateManager::Instance();
    // Without a state manager there is no telling in from out, so neither prompt shows.
    if (!inCollider || !states) {
        ShowPrompt(openIcon_recover, false);
        ShowPrompt(openIcon_exit, false);
        return;
    }
    const bool inBox = states->CheckInDryingBox();
    ShowIcon(true, inBox);
    if (!InteractivePressed()) return;
    PlayerController* player = PlayerController::Require();
    // Guards front() below, which is undefined on an empty vector.
    if (!player || positions.empty()) return;
    if (inBox) {
        engine::Log::Write(" new EventQuene_ExitDryingBox--------------------------------");
        // Leaving needs one point, the first collected; entering is given the whole path.
        if (exitDryingBox)
            exitDryingBox(player->gameObject(), umbrella.get(), positions.front(), player->PlayerAnimator(), this);
        return;
    }
    if (enterDryingBox) enterDryingBox(player->gameObject(), umbrella.get(), positions, player->PlayerAnimator(), this);
}

// The step-out prompt while the figure is inside, the step-in one otherwise; never both.
void DryingBox::ShowIcon(bool isShow, bool inBox) {
    ShowPrompt(openIcon_exit, isShow && inBox);
    ShowPrompt(openIcon_recover, isShow && !inBox);
}
