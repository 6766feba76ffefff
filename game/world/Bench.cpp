/*
 * Sits the figure down on a bench and stands it up again, choosing by the player's state when
 * Interactive is pressed. The static hooks carry out the movement; Event_EnterBenchFinish then
 * reports which bench was taken, and the rain's volume is expanded until the figure rises. On
 * touch devices a tap on the background toggles the stand-up button, with _showedMobileIcon
 * remembering which way the next tap goes.
 */
#include "game/world/Bench.h"

#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "game/achievement/AchievementManager.h"
#include "game/audio/AudioManager.h"
#include "game/core/DEF.h"
#include "game/core/EventCenter.h"
#include "game/input/mobile/PlatformManager.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerStateManager.h"
#include "game/world/InteractiveIcon.h"

HOMEWARD_COMPONENT(Bench);

void Bench::Reflect(engine::FieldVisitor& v) { engine::ReflectRef(v, "TipIcon", TipIcon, "GameObject"); }

void Bench::Awake() {
    // World position, read once: a bench moved after Awake keeps its old seat.
    if (engine::Transform* seat = transform()->Find("SitPosition")) sitPosition = seat->position();
    if (TipIcon) _interactiveIcon = TipIcon->GetComponent<InteractiveIcon>();
    EventCenter::Instance().AddEventListener<std::any>(DEF::Event_EnterBenchFinish, this, &Bench::PlayerIn);
    EventCenter::Instance().AddEventListener(DEF::Event_UIClickMask, this, &Bench::OnClickMask);
}

void Bench::OnDestroy() {
    EventCenter::Instance().RemoveEventListener<std::any>(DEF::Event_EnterBenchFinish, this, &Bench::PlayerIn);
    EventCenter::Instance().RemoveEventListener(DEF::Event_UIClickMask, this, &Bench::OnClickMask);
}

void Bench::Update() {
    PlayerStateManager* states = PlayerStateManager::Instance();
    const bool normal = states && states->CheckNormal();
    const bool seated = states && states->CheckState(PlayerState::OnBench);
    // The prompt offers sitting down only; seated, the key stands the figure up without one.
    ShowIcon(inCollider && normal);
    if (!inCollider || !(normal || seated) || !InteractivePressed()) return;
    PlayerController* player = PlayerController::Require();
    if (!player) return;
    // Standing up uses the seat's x at height 0: a seat at (3.2, 0.6) gives (3.2, 0).
    const engine::Vec2 stand{sitPosition.x, 0};
    if (normal) {
        if (enterBench) enterBench(player->gameObject(), sitPosition, player->PlayerAnimator(), this);
        AchievementManager::Instance().SetBenchNumber();
        return;
    }
    engine::Log::Write("InputManager.Instance.GetKeyDown_Interactive()");
    if (AudioManager* audio = AudioManager::Instance()) audio->RecoverRainVolme();
    if (exitBench) exitBench(player->gameObject(), stand, player->PlayerAnimator());
}

void Bench::ShowIcon(bool isShow) {
    // Update calls this each frame, so the early return matters: without it the flag below would
    // be cleared each frame and a second tap could not hide the stand-up button.
    if (!TipIcon || TipIcon->activeSelf() == isShow) return;
    _showedMobileIcon = false;
    ShowPrompt(TipIcon, isShow);
}

void Bench::PlayerIn(const std::any& bench) {
    const auto* taken = std::any_cast<Bench*>(&bench);
    // Each bench hears this event, so only the one named in it reacts; a payload of another type
    // yields null here.
    if (!taken || *taken != this) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->ExpandRainVolme();
}

void Bench::OnClickMask() {
    PlatformManager* platform = PlatformManager::Instance();
    PlayerStateManager* states = PlayerStateManager::Instance();
    if (!platform || !platform->isMobileDevice || !inCollider || !states || !states->CheckState(PlayerState::OnBench))
        return;
    engine::Log::Write("OnClickMask");
    if (_showedMobileIcon) {
        _showedMobileIcon = false;
        if (standButton) standButton(_interactiveIcon.get(), false);
        return;
    }
    // Tested only before showing, so an open conversation doesn't stop a tap from hiding the
    // button.
    if (dialogOpen && dialogOpen()) return;
    if (standButton) standButton(_interactiveIcon.get(), true);
    _showedMobileIcon = true;
}
