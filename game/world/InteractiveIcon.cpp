/*
 * Chooses how a prompt appears whenever its object is enabled. On a touch device the PC picture is
 * hidden and the touchPrompt callback gets the icon; otherwise the sprite is picked by the
 * controller type, and picked again when that type changes. Disabling the icon withdraws the touch
 * prompt.
 */
#include "game/world/InteractiveIcon.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "game/core/DEF.h"
#include "game/core/EventCenter.h"
#include "game/input/InputManager.h"
#include "game/input/mobile/PlatformManager.h"
#include "game/player/PlayerController.h"
#include "game/world/Bench.h"
#include "game/world/IconScale.h"

HOMEWARD_COMPONENT(InteractiveIcon);

void InteractiveIcon::Reflect(engine::FieldVisitor& v) {
    v.Field("tipSprites", tipSprites);
    engine::ReflectEnum(
        v, "interactiveType", interactiveType,
        {{0, "Null"}, {1, "Check"}, {2, "Door"}, {3, "Sleep"}, {4, "Talk"}, {5, "Sit"}, {6, "Stand"}, {7, "Break"}});
}

namespace {
bool OnTouchDevice() {
    PlatformManager* platform = PlatformManager::Instance();
    return platform && platform->isMobileDevice;
}
}  // namespace

void InteractiveIcon::Awake() {
    if (engine::Transform* pc = transform()->Find("PC")) _pc = pc->gameObject();
    // Fixes the world size against the parent's scale at this moment; later changes to the
    // parent's scale are not followed.
    IconScale::KeepWorldSize(transform(), scale);
    EventCenter::Instance().AddEventListener(DEF::Event_OnControllerTypeChange, this,
                                             &InteractiveIcon::OnControllerTypeChange);
}

void InteractiveIcon::OnEnable() {
    if (OnTouchDevice()) {
        CheckMobile();
        if (_pc) _pc->SetActive(false);
    } else {
        CheckType();
    }
}

void InteractiveIcon::CheckType() {
    // Looked up on first need and tried again on later calls for as long as it is not found.
    if (!spriteRenderer)
        if (engine::Transform* tip = transform()->Find("PC/InteractiveTip"))
            spriteRenderer = tip->gameObject()->GetComponent<engine::SpriteRenderer>();
    InputManager* input = InputManager::Instance();
    if (!spriteRenderer || !input) return;
    size_t type = static_cast<size_t>(input->ControllerType());
    // The controller type is used as an index, so the order of tipSprites must follow the enum. A
    // type beyond the list keeps the previous picture.
    if (type < tipSprites.size()) spriteRenderer->sprite = tipSprites[type];
}

bool InteractiveIcon::BelongsToPlayer() { return gameObject()->GetComponentInParent<PlayerController>(true); }

bool InteractiveIcon::UnderBench() { return gameObject()->GetComponentInParent<Bench>(true); }

// A bench above the icon outranks the name: an object with NPC in its name under a Bench still
// becomes Sit. With neither, the result is Door.
InteractiveType InteractiveIcon::DerivedType() {
    InteractiveType type =
        gameObject()->name.find("NPC") != std::string::npos ? InteractiveType::Talk : InteractiveType::Door;
    if (UnderBench()) type = InteractiveType::Sit;
    return type;
}

void InteractiveIcon::CheckMobile() {
    // An authored type is kept, and a derived one is stored, so the derivation does not run again
    // on later shows. The player's own icon stays Null if authored so.
    if (!BelongsToPlayer() && interactiveType == InteractiveType::Null) interactiveType = DerivedType();
    if (touchPrompt) touchPrompt(*this, true);
}

void InteractiveIcon::OnDisable() {
    if (!OnTouchDevice()) {
        CheckType();
        return;
    }
    if (touchPrompt) touchPrompt(*this, false);
}

void InteractiveIcon::OnDestroy() {
    EventCenter::Instance().RemoveEventListener(DEF::Event_OnControllerTypeChange, this,
                                                &InteractiveIcon::OnControllerTypeChange);
}
