#pragma once

union SDL_Event;

namespace engine::backend {

// Turns SDL's keyboard, mouse and touch events into engine::Input device state, and hands controller
// events to SdlController. Listens on the platform's event pump once SDL is started. No SDL header
// here: device tests include it.
class SdlInput {
public:
    // Registers with the pump. Safe to call twice.
    static void Install();
    static void Uninstall();
    static void HandleEvent(const SDL_Event& e);
    // Drains SDL's queue into HandleEvent, for programs that run no platform pump (device tests).
    static void DispatchPending();
};

}  // namespace engine::backend
