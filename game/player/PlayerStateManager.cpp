#include "game/player/PlayerStateManager.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "game/core/DEF.h"
#include "game/core/EventCenter.h"
#include "game/ui/SettingManager.h"

HOMEWARD_COMPONENT(PlayerStateManager);

void PlayerStateManager::Awake() {
    EventCenter::Instance().AddEventListener<std::any>(DEF::Event_PlayerState, this,
                                                       &PlayerStateManager::OnStateChange);
}

void PlayerStateManager::OnDestroy() {
    EventCenter::Instance().RemoveEventListener<std::any>(DEF::Event_PlayerState, this,
                                                          &PlayerStateManager::OnStateChange);
}

void PlayerStateManager::OnStateChange(const std::any& info) {
    state = std::any_cast<PlayerState>(info);
    engine::Log::Write(std::string("CurState:===================") + PlayerStateName(state));
    SettingManager* settings = SettingManager::Require();
    if (!settings) return;
    switch (state) {
        case PlayerState::Normal:
            settings->RecoverControl();
            engine::Time::SetTimeScale(1);
            break;
        case PlayerState::Event: settings->StopControl(false); break;
        case PlayerState::InShop: settings->RecoverControl(); break;
        case PlayerState::InDryingBox:
        case PlayerState::OnBench:
        case PlayerState::Ending: settings->StopControl(true); break;
        case PlayerState::InUmbrellaRecoveryPoint: break;
    }
}
