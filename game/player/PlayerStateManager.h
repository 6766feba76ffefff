#pragma once
#include <any>
#include <functional>

#include "game/core/MonoSingleton.h"
#include "game/core/PlayerState.h"

// Holds what the figure is doing and, on every change raised through "Event_PlayerState", gives
// control to the player or takes it away through the settings manager.
class PlayerStateManager : public MonoSingleton<PlayerStateManager> {
public:
    PlayerState state = PlayerState::Normal;

    // The settings manager's control switches; it sets them when it is created and clears them when it
    // goes. Without them a change of state only stores the state.
    static inline std::function<void(bool isInteractive)> stopControl;
    static inline std::function<void()> recoverControl;

    PlayerState State() const { return state; }
    bool CheckNormal() const { return state == PlayerState::Normal; }
    bool CheckInDryingBox() const { return state == PlayerState::InDryingBox; }
    bool CheckState(PlayerState s) const { return state == s; }
    // Sets the state with no other effect.
    void SetState(PlayerState s) { state = s; }
    // Listener of "Event_PlayerState"; the payload must be a PlayerState (std::bad_any_cast otherwise,
    // leaving the state as it was).
    void OnStateChange(const std::any& info);

protected:
    void Awake() override;
    void OnDestroy() override;
};
