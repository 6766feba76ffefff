/*
 * Runs the bell's prompt and ring from Update, and resets the chef when the figure starts to leave
 * this shop. A press only triggers the animation and the sound; the chef appears through a
 * separate call to ChefShowing.
 */
#include "game/world/ServiceBell.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/serial/FieldVisitor.h"
#include "game/core/DEF.h"
#include "game/core/EventCenter.h"
#include "game/input/InputManager.h"
#include "game/world/Shop.h"

HOMEWARD_COMPONENT(ServiceBell);

void ServiceBell::Reflect(engine::FieldVisitor& v) {
    engine::ReflectRef(v, "TipIcon", TipIcon, "GameObject");
    engine::ReflectRef(v, "chef", chef, "GameObject");
}

void ServiceBell::Awake() {
    animator = gameObject()->GetComponent<engine::Animator>();
    _audioSource = gameObject()->GetComponent<engine::AudioSource>();
    shop_ = gameObject()->GetComponentInParent<Shop>(true);
    // Remembered before the chef can move, so that PlayerExit can put it back.
    if (chef) chefStart_ = chef->transform()->position();
    EventCenter::Instance().AddEventListener<std::any>(DEF::Event_ExitDoorStart, this, &ServiceBell::PlayerExit);
}

void ServiceBell::OnDestroy() {
    EventCenter::Instance().RemoveEventListener<std::any>(DEF::Event_ExitDoorStart, this, &ServiceBell::PlayerExit);
}

void ServiceBell::ShowTip(bool isShow) {
    if (TipIcon && TipIcon->activeSelf() != isShow) TipIcon->SetActive(isShow);
}

void ServiceBell::Update() {
    if (!inCollider) {
        // Stepping away ends the visit, so the prompt shows again next time. Within one visit the
        // first press hides it, though later presses still ring.
        isInteractive = false;
        ShowTip(false);
        return;
    }
    ShowTip(!isInteractive);
    InputManager* input = InputManager::Require();
    if (!input || !input->GetKeyDown_Interactive(true)) return;
    isInteractive = true;
    ShowTip(false);
    if (animator) animator->SetTrigger("Press");
    if (_audioSource) _audioSource->Play();
}

void ServiceBell::PlayerExit(const std::any& payload) {
    Shop* const* sent = std::any_cast<Shop*>(&payload);
    // The exit event reaches every listening bell, so only the one whose shop was sent reacts. A
    // payload of another type casts to null and is ignored.
    if (!sent || *sent != shop_.get() || !chef) return;
    chef->transform()->SetPosition(chefStart_);
    chef->SetActive(false);
}

void ServiceBell::ChefShowing() {
    if (chef && !chef->activeSelf()) chef->SetActive(true);
}
