/*
 * Offers a prompt at the bed and, on Interactive, runs the closing steps of the level: player
 * state, the swap of drawings, the umbrella flag, then the closing panel's hook.
 */
#include "game/world/Bed.h"

#include <any>

#include "engine/scene/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "game/core/DEF.h"
#include "game/core/EventCenter.h"
#include "game/core/PlayerState.h"
#include "game/player/PlayerController.h"
#include "game/player/Umbrella.h"

HOMEWARD_COMPONENT(Bed);

void Bed::Reflect(engine::FieldVisitor& v) {
    engine::ReflectRef(v, "openIcon", openIcon, "GameObject");
    engine::ReflectRef(v, "paperLie", paperLie, "GameObject");
}

void Bed::Update() {
    if (!inCollider || inBed) {
        ShowIcon(false);
        return;
    }
    ShowIcon(true);
    if (InteractivePressed()) GoToBed();
}

void Bed::GoToBed() {
    // Update tests this flag first and nothing here clears it, so a second press cannot start the
    // night again.
    inBed = true;
    ShowIcon(false);
    EventCenter::Instance().EventTrigger<std::any>(DEF::Event_PlayerState, std::any(PlayerState::Event));
    if (PlayerController* player = PlayerController::Require())
        if (engine::GameObject* drawing = player->Render()) drawing->SetActive(false);
    if (paperLie) paperLie->SetActive(true);
    // The next level starts with a brand-new umbrella.
    Umbrella::brandNew = true;
    // Empty while no panel manager exists; calling an empty std::function would throw.
    if (openFinishMask) openFinishMask();
}

void Bed::ShowIcon(bool isShow) { ShowPrompt(openIcon, isShow); }
