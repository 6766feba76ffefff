#pragma once

// What the figure is doing; raised boxed through "Event_PlayerState".
enum class PlayerState {
    Normal = 0,
    Event = 1,
    InShop = 2,
    InDryingBox = 3,
    InUmbrellaRecoveryPoint = 4,
    OnBench = 5,
    Ending = 6
};

// The state's name as logs and traces write it.
inline const char* PlayerStateName(PlayerState state) {
    switch (state) {
        case PlayerState::Normal: return "Normal";
        case PlayerState::Event: return "Event";
        case PlayerState::InShop: return "InShop";
        case PlayerState::InDryingBox: return "InDryingBox";
        case PlayerState::InUmbrellaRecoveryPoint: return "InUmbrellaRecoveryPoint";
        case PlayerState::OnBench: return "OnBench";
        case PlayerState::Ending: return "Ending";
    }
    return "";
}
