/*
 * Passes SDL events on to Input, with positions converted to game coordinates by SdlVideo. Events
 * reach HandleEvent from the platform's pump after Install, or from DispatchPending, which polls
 * SDL directly. Event types not handled here go on to SdlController.
 */
#include "engine/backend/SdlInput.h"

#include <SDL.h>

#include <map>

#include "engine/backend/SdlController.h"
#include "engine/backend/SdlPlatform.h"
#include "engine/backend/SdlVideo.h"
#include "engine/input/Input.h"

namespace engine::backend {
namespace {

// 0 means not registered, which lets Install and Uninstall be repeated.
int listenerHandle = 0;
// SDL finger ids are large and device-specific; the game sees small ids in order of appearance.
std::map<SDL_FingerID, int> fingerIds;
int nextFingerId = 0;

const char* MouseButtonName(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return "left";
        case SDL_BUTTON_RIGHT: return "right";
        case SDL_BUTTON_MIDDLE: return "middle";
        default: return nullptr;
    }
}

// Numbers are not reused while a finger is down: with 0 and 1 touching, lifting 0 and landing
// another finger gives 2. Counting restarts at 0 once all are lifted.
int FingerId(SDL_FingerID finger) {
    auto it = fingerIds.find(finger);
    if (it != fingerIds.end()) return it->second;
    return fingerIds[finger] = nextFingerId++;
}

void HandleKey(const SDL_KeyboardEvent& key) {
    // A held key sends repeated key-downs; only the first counts as a press.
    if (key.repeat) return;
    const char* name = SDL_GetScancodeName(key.keysym.scancode);
    // SDL returns an empty name, not null, for a scancode it has no name for.
    if (name && *name) Input::SetKey(name, key.type == SDL_KEYDOWN);
}

void HandleMouseButton(const SDL_MouseButtonEvent& b) {
    // Touches also arrive as synthetic mouse events; the finger events already carry them.
    if (b.which == SDL_TOUCH_MOUSEID) return;
    const char* name = MouseButtonName(b.button);
    if (name)
        Input::SetMouseButton(name, b.type == SDL_MOUSEBUTTONDOWN, SdlVideo::WindowToGame(float(b.x), float(b.y)));
}

void HandleFinger(const SDL_TouchFingerEvent& f) {
    // SDL gives finger positions as fractions of the window, not in pixels like the mouse, hence a
    // different conversion.
    Vec2 position = SdlVideo::TouchToGame(f.x, f.y);
    int id = FingerId(f.fingerId);
    if (f.type == SDL_FINGERDOWN) Input::TouchDown(id, position);
    else if (f.type == SDL_FINGERMOTION) Input::TouchMove(id, position);
    else {
        Input::TouchUp(id, position);
        // Forgotten only after TouchUp has used the id; SDL may use the same finger id again for a
        // later touch.
        fingerIds.erase(f.fingerId);
        if (fingerIds.empty()) nextFingerId = 0;
    }
}

}  // namespace

void SdlInput::Install() {
    if (listenerHandle == 0) listenerHandle = SdlPlatform::Get().AddEventListener(&SdlInput::HandleEvent);
}

void SdlInput::Uninstall() {
    if (listenerHandle != 0) SdlPlatform::Get().RemoveEventListener(listenerHandle);
    listenerHandle = 0;
}

void SdlInput::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: HandleKey(e.key); break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID)
                Input::MoveMouse(SdlVideo::WindowToGame(float(e.motion.x), float(e.motion.y)));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: HandleMouseButton(e.button); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: HandleFinger(e.tfinger); break;
        case SDL_WINDOWEVENT:
            // Key events go to another window once it has the focus, so held keys are not left
            // waiting for a key-up.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Input::ReleaseKeyboard();
            break;
        default: SdlController::HandleEvent(e); break;
    }
}

void SdlInput::DispatchPending() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) HandleEvent(e);
}

}  // namespace engine::backend
