/*
 * Keeps one open SDL handle per connected pad and turns pad events into calls on Input.
 * HandleEvent opens a pad when SDL announces it, which also tells Input about it, and closes it on
 * removal. Buttons and axes are passed on under SDL's own names for them, with the pad's instance
 * id. The map of open pads has no lock, so calls must not overlap between threads.
 */
#include "engine/backend/SdlController.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>

#include "engine/input/Input.h"
#include "engine/log/Log.h"

namespace engine::backend {
namespace {

// The handles are owned here, keyed by instance id, which is what button, axis and removal events
// carry.
std::map<SDL_JoystickID, SDL_GameController*> open;

void AddUserMappings() {
    const char* file = std::getenv("SDL_GAMECONTROLLERCONFIG_FILE");
    if (!file || !*file) return;
    int added = SDL_GameControllerAddMappingsFromFile(file);
    if (added < 0) Log::Fault(std::string("Could not read controller mappings from ") + file + ": " + SDL_GetError());
    else Log::Write("Controller mappings from " + std::string(file) + ": " + std::to_string(added));
}

void Open(int deviceIndex) {
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) {
        Log::Fault(std::string("Could not open controller: ") + SDL_GetError());
        return;
    }
    SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    if (open.count(id)) {
        SDL_GameControllerClose(controller);  // SDL counts opens; keep one
        return;
    }
    open[id] = controller;
    const char* name = SDL_GameControllerName(controller);
    GamepadFamily family = SdlController::FamilyOf(SDL_GameControllerGetType(controller));
    Input::ConnectGamepad(id, family, name ? name : "");
}

void Close(SDL_JoystickID id) {
    auto it = open.find(id);
    if (it == open.end()) return;
    SDL_GameControllerClose(it->second);
    open.erase(it);
    Input::DisconnectGamepad(id);
}

// Dividing by 32767 takes the lowest raw value, -32768, slightly past -1, hence the clamp. A stick
// at 16384 gives about 0.5; a trigger is also kept from going below 0.
float AxisValue(Uint8 axis, Sint16 raw) {
    float v = std::clamp(raw / 32767.0f, -1.0f, 1.0f);
    bool trigger = axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
    return trigger ? std::max(0.0f, v) : v;
}

}  // namespace

void SdlController::Init() {
    // SDL counts subsystem starts, so a second call must not add one: Shutdown quits only once.
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) return;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Log::Fault(std::string("No game controllers: ") + SDL_GetError());
        return;
    }
    AddUserMappings();
}

// Pads are closed while the subsystem still runs. Close erases the entry it is given, which ends
// the loop, and reports the pad to Input as disconnected.
void SdlController::Shutdown() {
    while (!open.empty()) Close(open.begin()->first);
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

GamepadFamily SdlController::FamilyOf(SDL_GameControllerType type) {
    switch (type) {
        case SDL_CONTROLLER_TYPE_PS3:
        case SDL_CONTROLLER_TYPE_PS4:
        case SDL_CONTROLLER_TYPE_PS5: return GamepadFamily::PlayStation;
        case SDL_CONTROLLER_TYPE_XBOX360:
        case SDL_CONTROLLER_TYPE_XBOXONE: return GamepadFamily::Xbox;
        default: return GamepadFamily::Other;
    }
}

void SdlController::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
        // `which` is a device index here but an instance id in the removal event, so Open looks
        // the id up itself.
        case SDL_CONTROLLERDEVICEADDED: Open(e.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED: Close(e.cdevice.which); break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const char* name = SDL_GameControllerGetStringForButton(SDL_GameControllerButton(e.cbutton.button));
            if (name) Input::SetGamepadButton(e.cbutton.which, name, e.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        }
        case SDL_CONTROLLERAXISMOTION: {
            const char* name = SDL_GameControllerGetStringForAxis(SDL_GameControllerAxis(e.caxis.axis));
            if (name) Input::SetGamepadAxis(e.caxis.which, name, AxisValue(e.caxis.axis, e.caxis.value));
            break;
        }
        default: break;
    }
}

}  // namespace engine::backend
