#pragma once

// The cold rules of level 3: getting colder, frozen solid, or thawing by twirling.
enum class FreezingState { Accumulate = 0, Freezing = 1, Unfreezing = 2 };

// The state's name as logs and traces write it.
inline const char* FreezingStateName(FreezingState state) {
    switch (state) {
        case FreezingState::Accumulate: return "Accumulate";
        case FreezingState::Freezing: return "Freezing";
        case FreezingState::Unfreezing: return "Unfreezing";
    }
    return "";
}
