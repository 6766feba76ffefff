#pragma once

// The umbrella pose. The numbers are also the values of the figure's animation parameter
// "UmbrellaState". Left and Right are sides of the figure as drawn, not of the screen.
enum class UmbrellaState { Up = 1, Forward = 2, Left = 3, Right = 4, Rotate = 5 };

// The pose's name as logs and traces write it.
inline const char* UmbrellaStateName(UmbrellaState state) {
    switch (state) {
        case UmbrellaState::Up: return "Up";
        case UmbrellaState::Forward: return "Forward";
        case UmbrellaState::Left: return "Left";
        case UmbrellaState::Right: return "Right";
        case UmbrellaState::Rotate: return "Rotate";
    }
    return "";
}
