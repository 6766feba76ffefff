/*
 * On waking, the manager sends the stored volumes to the mixer and hands the player's state two
 * callbacks for taking and returning control. From then on panels, the finish event and those
 * callbacks all go through StopControl and RecoverControl, so the input and the figure are
 * switched together. Update watches for Escape and, until a render scale is stored, waits for the
 * drawing system's verdict on this machine.
 */
#include "game/ui/SettingManager.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/render/DrawSystem.h"
#include "engine/store/KeyValueStore.h"
#include "engine/time/Time.h"
#include "game/audio/AudioMixerManager.h"
#include "game/core/ArchivesManager.h"
#include "game/core/DEF.h"
#include "game/core/EventCenter.h"
#include "game/input/InputManager.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerStateManager.h"
#include "game/ui/UIManager.h"

HOMEWARD_COMPONENT(SettingManager);

// The stored volumes reach the mixer as the level's managers are created, before any sound starts.
void SettingManager::Awake() {
    MonoSingleton::Awake();
    SetVolumeState();
    EventCenter::Instance().AddEventListener(DEF::Event_Finish, this, &SettingManager::OnFinish);
    // The figure's state gives and takes control through these switches.
    PlayerStateManager::stopControl = [this](bool isInteractive) { StopControl(isInteractive); };
    PlayerStateManager::recoverControl = [this] { RecoverControl(); };
}

void SettingManager::OnDestroy() {
    EventCenter::Instance().RemoveEventListener(DEF::Event_Finish, this, &SettingManager::OnFinish);
    // Both callbacks capture this manager and must not be called once it is gone.
    PlayerStateManager::stopControl = nullptr;
    PlayerStateManager::recoverControl = nullptr;
}

void SettingManager::Update() {
    ChooseRenderScale();
    // Escape opens the settings through the panel manager.
    UIManager* ui = UIManager::Require();
    if (!ui) return;
    Panel* credits = ui->GetPanel(PanelType::Panel_Credits);
    // While the credits are showing, Escape is not read here and cannot open the settings over
    // them.
    if (credits && credits->gameObject()->activeSelf()) return;
    InputManager* input = InputManager::Instance();
    if (input && input->GetEscDown(true)) ui->OpenPanel(PanelType::Panel_Setting);
}

// Each flag says whether the panel wants that effect. A panel must pass the same flags on closing,
// or the game stays paused or the player stays without control.
void SettingManager::OnUIPanelOpen(bool timeScale, bool control) {
    if (control) StopControl(false);
    if (timeScale) engine::Time::SetTimeScale(0);
}

void SettingManager::OnUIPanelClose(bool timeScale, bool control) {
    if (control) RecoverControl();
    // Time returns to full speed outright; the scale from before the panel opened is not
    // remembered.
    if (timeScale) engine::Time::SetTimeScale(1);
}

void SettingManager::StopControl(bool isInteractive) {
    // Input and figure are looked up separately, so a scene that has only one of them still has
    // that one switched.
    if (InputManager* input = InputManager::Instance()) input->SetControl(false, isInteractive);
    if (PlayerController* player = PlayerController::Instance()) player->StopControl(isInteractive);
}

void SettingManager::RecoverControl() {
    if (InputManager* input = InputManager::Instance()) input->SetControl(true, true);
    if (PlayerController* player = PlayerController::Instance()) player->RecoverControl();
}

void SettingManager::SetVolumeState() {
    ArchivesManager* archives = ArchivesManager::Instance();
    // Without the archives the mixer keeps the volumes it has.
    if (!archives) return;
    SetMusicVolume(static_cast<float>(VolumeFor(archives->CurMusicVolumeLevel())));
    SetAudioVolume(static_cast<float>(VolumeFor(archives->CurAudioVolumeLevel())));
}

int SettingManager::VolumeFor(int level) const {
    const int last = static_cast<int>(volumeList.size()) - 1;
    // With four entries last is 3: level 2 gives -10, level -1 gives -80 and level 7 gives 0. The
    // list must hold at least one entry.
    return volumeList[static_cast<size_t>(level < 0 ? 0 : (level > last ? last : level))];
}

// The effects volume also sets the rain, after the music, so the rain ends at the effects level.
void SettingManager::SetMusicVolume(float decibels) { AudioMixerManager::SetMusicVolume(decibels); }

void SettingManager::SetAudioVolume(float decibels) { AudioMixerManager::SetAudioVolume(decibels); }

float SettingManager::GetMusicVolume() { return AudioMixerManager::GetMusicVolume(); }

void SettingManager::SetRenderScale(int percent) {
    // A request for 10 is stored as 25 and drawn at 0.25; the clamped value is what gets stored,
    // so store and drawing agree.
    percent = std::clamp(percent, 25, kFullRenderScale);
    engine::KeyValueStore::Main().SetInt(DEF::RenderScale, percent);
    engine::DrawSystem::SetRenderScale(static_cast<float>(percent) / 100.f);
}

void SettingManager::ChooseRenderScale() {
    // Any stored scale ends the choosing, whether it was picked here or set through
    // SetRenderScale.
    if (engine::KeyValueStore::Main().HasKey(DEF::RenderScale)) return;
    std::optional<bool> smaller = engine::DrawSystem::ShouldDrawSmaller();
    // An empty answer means the measuring is not finished, so the question is asked again next
    // frame.
    if (!smaller) return;
    // Full size is stored too, otherwise a fast machine would be asked on every frame and every
    // start.
    SetRenderScale(*smaller ? kReducedRenderScale : kFullRenderScale);
    if (*smaller)
        engine::Log::Write(
            "Drawing the world at two thirds of the screen's size: this machine cannot hold 60 frames a second at full "
            "size");
}
