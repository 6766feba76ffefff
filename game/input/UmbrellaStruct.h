#pragma once
#include "game/core/UmbrellaState.h"

namespace engine {
class InputAction;
}

// The answer of a pose query: the wanted pose and the action whose press produced it (none on touch
// devices and for the rest pose), so the player controller can notice the release.
struct UmbrellaStruct {
    UmbrellaState state = UmbrellaState::Up;
    engine::InputAction* inputAction = nullptr;
};
