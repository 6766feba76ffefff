/*
 * Stores the state carried by each "Event_PlayerState" and turns it into a call of one of two
 * static control switches, or of none. Awake subscribes and installs the bench query for the input
 * manager; OnDestroy undoes both.
 */
#include "game/player/PlayerStateManager.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "game/core/DEF.h"
#include "game/core/EventCenter.h"
#include "game/input/InputManager.h"

HOMEWARD_COMPONENT(PlayerStateManager);

void PlayerStateManager::Awake() {
    EventCenter::Instance().AddEventListener<std::any>(DEF::Event_PlayerState, this,
                                                       &PlayerStateManager::OnStateChange);
    // A seated figure may still twirl the umbrella in level 3.
    InputManager::seatedOnBench = [this] { return state == PlayerState::OnBench; };
}

void PlayerStateManager::OnDestroy() {
    EventCenter::Instance().RemoveEventListener<std::any>(DEF::Event_PlayerState, this,
                                                          &PlayerStateManager::OnStateChange);
    // The installed query captures `this`, so it must not outlive the component.
    InputManager::seatedOnBench = nullptr;
}

void PlayerStateManager::OnStateChange(const std::any& info) {
    state = std::any_cast<PlayerState>(info);
    engine::Log::Write(std::string("CurState:===================") + PlayerStateName(state));
    // Both switches must be set, though a state uses at most one; the new state is already stored
    // by now.
    if (!stopControl || !recoverControl) return;
    switch (state) {
        case PlayerState::Normal:
            recoverControl();
            // Only Normal puts the time scale back to 1; InShop returns control but leaves the
            // time scale as it is.
            engine::Time::SetTimeScale(1);
            break;
        case PlayerState::Event: stopControl(false); break;
        case PlayerState::InShop: recoverControl(); break;
        case PlayerState::InDryingBox:
        case PlayerState::OnBench:
        case PlayerState::Ending: stopControl(true); break;
        case PlayerState::InUmbrellaRecoveryPoint: break;
    }
}
