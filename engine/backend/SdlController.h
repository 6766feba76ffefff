#pragma once
#include <SDL.h>

#include "engine/input/GamepadFamily.h"

namespace engine::backend {

// Game controllers through SDL's controller API, with hot-plug: a pad that appears at any time is
// opened at once and one that goes away takes its held controls with it.
class SdlController {
public:
    // Starts SDL's controller subsystem and adds the user's mapping file named by
    // SDL_GAMECONTROLLERCONFIG_FILE. Safe to call twice.
    static void Init();
    static void Shutdown();
    // Controller device, button and axis events; anything else is ignored.
    static void HandleEvent(const SDL_Event& e);
    static GamepadFamily FamilyOf(SDL_GameControllerType type);
};

}  // namespace engine::backend
