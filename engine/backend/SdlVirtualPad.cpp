#include "engine/backend/SdlVirtualPad.h"

#include <SDL.h>

#include <algorithm>

#include "engine/backend/SdlController.h"

namespace engine::backend {
namespace {

SDL_Joystick* joystick = nullptr;

struct PadModel {
    Uint16 vendor;
    Uint16 product;
    const char* name;
};

bool ModelFor(const std::string& kind, PadModel& model) {
    if (kind == "ps") model = {0x054C, 0x05C4, "Sony DualShock 4 (scripted)"};
    else if (kind == "xbox") model = {0x045E, 0x028E, "Xbox 360 Controller (scripted)"};
    else if (kind == "other") model = {0x1234, 0x0001, "Generic Gamepad (scripted)"};
    else return false;
    return true;
}

Sint16 ToRaw(float value) { return Sint16(std::clamp(value, -1.0f, 1.0f) * 32767.0f); }

// A virtual trigger spans the whole joystick axis: -32768 is released, 32767 fully pulled.
Sint16 TriggerToRaw(float value) { return Sint16(std::clamp(value, 0.0f, 1.0f) * 65535.0f - 32768.0f); }

bool IsTrigger(SDL_GameControllerAxis axis) {
    return axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
}

int DeviceIndexOf(SDL_JoystickID id) {
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_JoystickGetDeviceInstanceID(i) == id) return i;
    return -1;
}

}  // namespace

std::string SdlVirtualPad::Connect(const std::string& kind) {
    PadModel model{};
    if (!ModelFor(kind, model)) return "unknown pad kind \"" + kind + "\" (ps, xbox or other)";
    if (joystick) return "a scripted pad is already connected";
    SdlController::Init();
    // Scripted input must arrive whether or not a window has the focus.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    SDL_VirtualJoystickDesc desc;
    SDL_zero(desc);
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.vendor_id = model.vendor;
    desc.product_id = model.product;
    desc.name = model.name;
    int index = SDL_JoystickAttachVirtualEx(&desc);
    if (index < 0) return std::string("cannot attach a virtual pad: ") + SDL_GetError();
    joystick = SDL_JoystickOpen(index);
    if (!joystick) return std::string("cannot open the virtual pad: ") + SDL_GetError();
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_TRIGGERLEFT, TriggerToRaw(0));
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, TriggerToRaw(0));
    return "";
}

std::string SdlVirtualPad::Disconnect() {
    if (!joystick) return "no scripted pad is connected";
    int index = DeviceIndexOf(SDL_JoystickInstanceID(joystick));
    SDL_JoystickClose(joystick);
    joystick = nullptr;
    if (index < 0 || SDL_JoystickDetachVirtual(index) != 0) return std::string("cannot detach: ") + SDL_GetError();
    return "";
}

std::string SdlVirtualPad::SetButton(const std::string& button, bool down) {
    if (!joystick) return "no scripted pad is connected";
    SDL_GameControllerButton b = SDL_GameControllerGetButtonFromString(button.c_str());
    if (b == SDL_CONTROLLER_BUTTON_INVALID) return "unknown pad button \"" + button + "\"";
    SDL_JoystickSetVirtualButton(joystick, b, down ? 1 : 0);
    return "";
}

std::string SdlVirtualPad::SetAxis(const std::string& axis, float value) {
    if (!joystick) return "no scripted pad is connected";
    SDL_GameControllerAxis a = SDL_GameControllerGetAxisFromString(axis.c_str());
    if (a == SDL_CONTROLLER_AXIS_INVALID) return "unknown pad axis \"" + axis + "\"";
    SDL_JoystickSetVirtualAxis(joystick, a, IsTrigger(a) ? TriggerToRaw(value) : ToRaw(value));
    return "";
}

bool SdlVirtualPad::connected() { return joystick != nullptr; }

}  // namespace engine::backend
