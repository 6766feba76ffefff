/*
 * Plays a game controller through an SDL virtual joystick. Connect attaches the device and opens
 * it twice, as a joystick to write to and as a controller to ask for its mapping. SetButton and
 * SetAxis turn a controller name into the joystick button, hat or axis bound to it and write the
 * raw state there, which SDL takes over at its next joystick update. The handles are shared by the
 * whole process, so a second object would see the same pad.
 */
#include "engine/backend/SdlVirtualPad.h"

#include <SDL.h>

#include <algorithm>

#include "engine/backend/SdlController.h"

namespace engine::backend {
namespace {

// Null means that no pad is connected; the public calls test this one and not the controller.
SDL_Joystick* joystick = nullptr;
// The same device seen through the controller API: which joystick button or hat a controller button
// lands on depends on the mapping SDL picked for these ids (the Xbox 360 pad has one of its own).
SDL_GameController* controller = nullptr;
// SDL takes a hat's position as a whole, so the directions still held have to be remembered
// between calls.
Uint8 hatState = SDL_HAT_CENTERED;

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

// Truncates toward zero: 0.5 becomes 16383, and -1 becomes -32767, so both directions reach
// equally far.
Sint16 ToRaw(float value) { return Sint16(std::clamp(value, -1.0f, 1.0f) * 32767.0f); }

// A virtual trigger spans the whole joystick axis: -32768 is released, 32767 fully pulled.
Sint16 TriggerToRaw(float value) { return Sint16(std::clamp(value, 0.0f, 1.0f) * 65535.0f - 32768.0f); }

// Decides the scale in SetAxis: at 0.5 a trigger is written as raw 0, a stick as 16383.
bool IsTrigger(SDL_GameControllerAxis axis) {
    return axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
}

// Detaching needs a device index, and indices shift as devices come and go, so it is looked up
// afresh from the instance id, which stays the same.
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
    // One axis and one button for each that SDL's controller API names, and a hat besides for
    // mappings that put the directional pad there.
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.nhats = 1;
    desc.vendor_id = model.vendor;
    desc.product_id = model.product;
    desc.name = model.name;
    int index = SDL_JoystickAttachVirtualEx(&desc);
    if (index < 0) return std::string("cannot attach a virtual pad: ") + SDL_GetError();
    joystick = SDL_JoystickOpen(index);
    controller = SDL_GameControllerOpen(index);
    if (!joystick || !controller) return std::string("cannot open the virtual pad: ") + SDL_GetError();
    hatState = SDL_HAT_CENTERED;
    // Raw 0 would be a trigger pulled halfway, so both are written as released. This needs the
    // controller open, since SetAxis asks it for the binding.
    SetAxis("lefttrigger", 0);
    SetAxis("righttrigger", 0);
    return "";
}

std::string SdlVirtualPad::Disconnect() {
    if (!joystick) return "no scripted pad is connected";
    // The instance id must be read while the joystick is still open. The handles are cleared
    // before the detach is tried, so the pad counts as disconnected even if that fails.
    int index = DeviceIndexOf(SDL_JoystickInstanceID(joystick));
    SDL_GameControllerClose(controller);
    SDL_JoystickClose(joystick);
    controller = nullptr;
    joystick = nullptr;
    if (index < 0 || SDL_JoystickDetachVirtual(index) != 0) return std::string("cannot detach: ") + SDL_GetError();
    return "";
}

std::string SdlVirtualPad::SetButton(const std::string& button, bool down) {
    if (!joystick) return "no scripted pad is connected";
    SDL_GameControllerButton b = SDL_GameControllerGetButtonFromString(button.c_str());
    if (b == SDL_CONTROLLER_BUTTON_INVALID) return "unknown pad button \"" + button + "\"";
    SDL_GameControllerButtonBind bind = SDL_GameControllerGetBindForButton(controller, b);
    if (bind.bindType == SDL_CONTROLLER_BINDTYPE_BUTTON) {
        SDL_JoystickSetVirtualButton(joystick, bind.value.button, down ? 1 : 0);
    } else if (bind.bindType == SDL_CONTROLLER_BINDTYPE_HAT) {
        // Pressing adds the direction's bit and releasing removes only that one: up (1) held with
        // right (2) pressed gives 3, and letting go of up leaves 2.
        hatState = Uint8(down ? (hatState | bind.value.hat.hat_mask) : (hatState & ~bind.value.hat.hat_mask));
        SDL_JoystickSetVirtualHat(joystick, bind.value.hat.hat, hatState);
    } else {
        return "the scripted pad has no button \"" + button + "\"";
    }
    return "";
}

std::string SdlVirtualPad::SetAxis(const std::string& axis, float value) {
    if (!joystick) return "no scripted pad is connected";
    SDL_GameControllerAxis a = SDL_GameControllerGetAxisFromString(axis.c_str());
    if (a == SDL_CONTROLLER_AXIS_INVALID) return "unknown pad axis \"" + axis + "\"";
    SDL_GameControllerButtonBind bind = SDL_GameControllerGetBindForAxis(controller, a);
    // Only a plain axis binding can be written here; any other is answered with an error text.
    if (bind.bindType != SDL_CONTROLLER_BINDTYPE_AXIS) return "the scripted pad has no axis \"" + axis + "\"";
    SDL_JoystickSetVirtualAxis(joystick, bind.value.axis, IsTrigger(a) ? TriggerToRaw(value) : ToRaw(value));
    return "";
}

bool SdlVirtualPad::connected() const { return joystick != nullptr; }

}  // namespace engine::backend
