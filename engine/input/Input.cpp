/*
 * Holds the state of the keyboard, mouse, touchscreen and gamepads in one object shared by the
 * static methods. Incoming events change held states and values at once, and pointer events also
 * go to three handlers that feed the UI event system by default. Pressed and released edges appear
 * only when BeginFrame moves the pending changes into the new frame, after which it runs the frame
 * listeners. An event therefore has to arrive before BeginFrame to show as an edge in that frame.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/input/InputChanges.h"
#include "engine/ui/EventSystem.h"

namespace engine {
namespace {

// The owner is just a key for replacing and removing the listener; it is never dereferenced here.
struct FrameListener {
    const void* owner;
    std::function<void()> run;
};

struct Devices {
    ButtonSet keyboard;
    ButtonSet mouseButtons;
    Vec2 mousePosition;
    Touchscreen touchscreen;
    std::vector<std::unique_ptr<Gamepad>> gamepads;
    int currentGamepad = -1;
    DeviceKind lastDevice = DeviceKind::None;
    Input::PointerHandler pointerDown, pointerMove, pointerUp;
};

// The event system is looked up on each call rather than captured, so events go to whichever one
// is current at that moment.
void FeedEventSystem(Devices& d) {
    d.pointerDown = [](int id, Vec2 p) { ui::EventSystem::current().PointerDown(id, p); };
    d.pointerMove = [](int id, Vec2 p) { ui::EventSystem::current().PointerMove(id, p); };
    d.pointerUp = [](int id, Vec2 p) { ui::EventSystem::current().PointerUp(id, p); };
}

// Built on first use with the default handlers already in place, so even the first pointer event
// is delivered.
Devices& devices() {
    static Devices d = [] {
        Devices fresh;
        FeedEventSystem(fresh);
        return fresh;
    }();
    return d;
}

std::vector<FrameListener>& listeners() {
    static std::vector<FrameListener> list;
    return list;
}

void Notify(const Input::PointerHandler& handler, int id, Vec2 position) {
    // Calling an empty std::function throws, so a handler set to empty simply mutes its events.
    if (handler) handler(id, position);
}

}  // namespace

bool Input::GetKey(const std::string& key) { return devices().keyboard.Held(key); }
bool Input::GetKeyDown(const std::string& key) { return devices().keyboard.PressedThisFrame(key); }
bool Input::GetKeyUp(const std::string& key) { return devices().keyboard.ReleasedThisFrame(key); }
const ButtonSet& Input::keyboard() { return devices().keyboard; }
const ButtonSet& Input::mouseButtons() { return devices().mouseButtons; }
Vec2 Input::mousePosition() { return devices().mousePosition; }
const Touchscreen& Input::touchscreen() { return devices().touchscreen; }
const std::vector<std::unique_ptr<Gamepad>>& Input::gamepads() { return devices().gamepads; }
DeviceKind Input::lastDevice() { return devices().lastDevice; }

Gamepad* Input::FindGamepad(int id) {
    for (auto& pad : devices().gamepads)
        if (pad->id() == id) return pad.get();
    return nullptr;
}

// Falls back to the pad connected last when the remembered id matches none; null only without
// pads.
Gamepad* Input::CurrentGamepad() {
    Devices& d = devices();
    Gamepad* pad = FindGamepad(d.currentGamepad);
    if (pad) return pad;
    return d.gamepads.empty() ? nullptr : d.gamepads.back().get();
}

void Input::SetKey(const std::string& key, bool down) {
    InputChanges::Note();
    devices().keyboard.Set(key, down ? 1.0f : 0.0f);
    // Releases do not count as use: letting go of a key after touching another device leaves that
    // device as the last one.
    if (down) devices().lastDevice = DeviceKind::Keyboard;
}

void Input::SetMouseButton(const std::string& button, bool down, Vec2 position) {
    InputChanges::Note();
    Devices& d = devices();
    d.mousePosition = position;
    d.mouseButtons.Set(button, down ? 1.0f : 0.0f);
    d.lastDevice = DeviceKind::Mouse;
    // Other buttons are recorded above but do not act as a pointer.
    if (button != "left") return;
    Notify(down ? d.pointerDown : d.pointerUp, kMousePointerId, position);
}

void Input::MoveMouse(Vec2 position) {
    InputChanges::Note();
    Devices& d = devices();
    d.mousePosition = position;
    d.lastDevice = DeviceKind::Mouse;
    Notify(d.pointerMove, kMousePointerId, position);
}

void Input::TouchDown(int id, Vec2 position) {
    InputChanges::Note();
    devices().touchscreen.Down(id, position);
    devices().lastDevice = DeviceKind::Touchscreen;
    Notify(devices().pointerDown, id, position);
}

void Input::TouchMove(int id, Vec2 position) {
    InputChanges::Note();
    devices().touchscreen.Move(id, position);
    devices().lastDevice = DeviceKind::Touchscreen;
    Notify(devices().pointerMove, id, position);
}

// Unlike Down and Move, lifting a finger leaves lastDevice alone.
void Input::TouchUp(int id, Vec2 position) {
    InputChanges::Note();
    devices().touchscreen.Up(id, position);
    Notify(devices().pointerUp, id, position);
}

Gamepad* Input::ConnectGamepad(int id, GamepadFamily family, const std::string& name) {
    InputChanges::Note();
    // Drops an older pad with the same id, so ids stay unique and FindGamepad has one match.
    // Pointers to the older pad dangle from here on.
    DisconnectGamepad(id);
    Devices& d = devices();
    d.gamepads.push_back(std::make_unique<Gamepad>(id, family, name));
    d.currentGamepad = id;
    // The list owns the pad. Pointers to it survive growth of the vector, as only the unique_ptrs
    // move, and end with a disconnect or Reset.
    return d.gamepads.back().get();
}

void Input::DisconnectGamepad(int id) {
    InputChanges::Note();
    Devices& d = devices();
    auto same = [id](const std::unique_ptr<Gamepad>& p) { return p->id() == id; };
    d.gamepads.erase(std::remove_if(d.gamepads.begin(), d.gamepads.end(), same), d.gamepads.end());
    // Hands over to the most recently connected pad left, or to -1 when none is.
    if (d.currentGamepad == id) d.currentGamepad = d.gamepads.empty() ? -1 : d.gamepads.back()->id();
}

void Input::SetGamepadButton(int id, const std::string& button, bool down) {
    InputChanges::Note();
    Gamepad* pad = FindGamepad(id);
    if (!pad) return;
    pad->SetButton(button, down);
    // Only a press makes this pad the current one.
    if (down) {
        devices().currentGamepad = id;
        devices().lastDevice = DeviceKind::Gamepad;
    }
}

void Input::SetGamepadAxis(int id, const std::string& axis, float value) {
    InputChanges::Note();
    Gamepad* pad = FindGamepad(id);
    if (!pad) return;
    // Must be read before SetAxis changes it. The pad takes over when it goes from nothing held to
    // something held, so a stick at 0.3 does not count, and neither does an axis moved while a
    // button is down.
    bool wasHeld = pad->controls().AnyHeld();
    pad->SetAxis(axis, value);
    // Small drift of a resting stick must not steal the "current pad" from the one in use.
    if (!wasHeld && pad->controls().AnyHeld()) {
        devices().currentGamepad = id;
        devices().lastDevice = DeviceKind::Gamepad;
    }
}

void Input::ReleaseKeyboard() {
    InputChanges::Note();
    devices().keyboard.ReleaseAll();
}

void Input::SetPointerHandlers(PointerHandler down, PointerHandler move, PointerHandler up) {
    Devices& d = devices();
    d.pointerDown = std::move(down);
    d.pointerMove = std::move(move);
    d.pointerUp = std::move(up);
}

void Input::ResetPointerHandlers() { FeedEventSystem(devices()); }

void Input::BeginFrame() {
    // Devices advance first, so listeners already see this frame's edges.
    Devices& d = devices();
    d.keyboard.BeginFrame();
    d.mouseButtons.BeginFrame();
    d.touchscreen.BeginFrame();
    for (auto& pad : d.gamepads) pad->BeginFrame();
    // A listener may add or remove listeners: walk the owners as they were, skipping any removed since.
    std::vector<const void*> owners;
    for (const FrameListener& l : listeners()) owners.push_back(l.owner);
    for (const void* owner : owners) {
        auto& list = listeners();
        auto it = std::find_if(list.begin(), list.end(), [owner](const FrameListener& l) { return l.owner == owner; });
        // Runs a copy, because a listener that removes itself would otherwise destroy the function
        // while it is running. A new owner added during the walk waits for the next frame.
        if (it != list.end()) std::function<void()>(it->run)();
    }
}

// One listener per owner: adding again replaces the old one and moves it to the end of the order.
void Input::AddFrameListener(const void* owner, std::function<void()> listener) {
    RemoveFrameListener(owner);
    listeners().push_back({owner, std::move(listener)});
}

void Input::RemoveFrameListener(const void* owner) {
    auto& list = listeners();
    list.erase(std::remove_if(list.begin(), list.end(), [owner](const FrameListener& l) { return l.owner == owner; }),
               list.end());
}

void Input::Reset() {
    InputChanges::Note();
    Devices& d = devices();
    // Saved first, because a fresh Devices has empty handlers and pointer events would go nowhere.
    // Frame listeners live in their own list and are kept as well.
    PointerHandler down = d.pointerDown, move = d.pointerMove, up = d.pointerUp;
    // Destroys the pads, so pointers to them end here. The button sets get new generations, which
    // makes old lookups search again.
    d = Devices{};
    d.pointerDown = down;
    d.pointerMove = move;
    d.pointerUp = up;
}

}  // namespace engine
