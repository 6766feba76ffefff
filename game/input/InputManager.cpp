/*
 * Answers the game's input questions from one place, whether input comes from keyboard, gamepad or
 * touch controls. Init builds the action set and caches its actions, so it must run before any
 * query. Queries then combine three things: the device in use, the control flags set by SetControl
 * and Freezing, and the stored level, which unlocks umbrella moves. Update follows the device last
 * used and announces a change through the event bus. Facts about the figure arrive through
 * optional callbacks, each with a default when unset.
 */
#include "game/input/InputManager.h"

#include <cmath>

#include "engine/input/Gamepad.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "game/core/ArchivesManager.h"
#include "game/core/DEF.h"
#include "game/core/EventCenter.h"
#include "game/input/mobile/Button_Rotate.h"
#include "game/input/mobile/PlatformManager.h"
#include "game/input/mobile/VirtualJoystick_Move.h"
#include "game/input/mobile/VirtualJoystick_Umbrella.h"

HOMEWARD_COMPONENT(InputManager);

namespace {

// The comparison is strict, so a deflection of exactly 0.7 still means standing still.
constexpr float kWalkThreshold = 0.7f;

bool IsMobile() { return PlatformManager::MobileDevice(); }

int Level() { return ArchivesManager::CurrentLevel(); }

// With no callback set the figure counts as facing right, so left and right are not swapped.
bool FacingRight() { return !InputManager::facingRight || InputManager::facingRight(); }

bool RotateHeld() {
    Button_Rotate* button = Button_Rotate::Instance();
    // With no button instance the answer is simply not held.
    return button && button->isHolding;
}

bool Pressed(const engine::InputAction* action) { return action->IsPressed(); }

}  // namespace

void InputManager::Init() {
    // Makes a second call harmless: Awake runs Init again, and rebuilding would leave already
    // handed out action pointers dangling.
    if (inputAction) return;
    inputAction = std::make_unique<InputActionControl>();
    InputActionControl::GameplayActions& gameplay = inputAction->Gameplay();
    // The cached pointers borrow from inputAction and are good only until OnDestroy resets it.
    gamePlayActionMap = gameplay.Get();
    interactiveAction = gameplay.Interactive();
    moveAction = gameplay.Move();
    umbrellaDownAction = gameplay.UmbrellaDown();
    umbrellaUpAction = gameplay.UmbrellaUp();
    umbrellaLeftAction = gameplay.UmbrellaLeft();
    umbrellaRightAction = gameplay.UmbrellaRight();
    umbrellaRotateAction = gameplay.UmbrellaRotate();
    anyKeyAction = gameplay.AnyKey();
    anyKeyControllerAction = gameplay.AnyKeyController();
    anyKeyKeyboardAction = gameplay.AnyKeyKeyboard();
    escAction = gameplay.Esc();
    level1Action = gameplay.Level1();
    level2Action = gameplay.Level2();
    level3Action = gameplay.Level3();
    umbrellaRecoveryPointAction = gameplay.UmbrellaRecoveryPoint();
    ending = gameplay.Ending();
    anyPress = gameplay.AnyPress();
    anyPressPosition = gameplay.AnyPressPosition();
    gameplay.Enable();

    InputActionControl::UIActions& ui = inputAction->UI();
    uiActionMap = ui.Get();
    upAction = ui.Up();
    leftAction = ui.Left();
    rightAction = ui.Right();
    downAction = ui.Down();
    confirmAction = ui.Confirm();
    ui.Enable();

    // Sets the starting device. GamepadType dereferences the current gamepad, so it may be called
    // only in the branch where one exists.
    if (!engine::Input::CurrentGamepad()) SetControllerType(::ControllerType::Null);
    else SetControllerType(GamepadType(_controllerType));
}

void InputManager::Awake() { Init(); }

void InputManager::OnDestroy() { inputAction.reset(); }

void InputManager::Update() {
    // The keyboard is checked first, so if both kinds of device act in one frame the controller
    // has the last word.
    if (anyKeyKeyboardAction->WasPerformedThisFrame()) SetControllerType(::ControllerType::Null);
    if (anyKeyControllerAction->WasPerformedThisFrame() && engine::Input::CurrentGamepad())
        SetControllerType(GamepadType(_controllerType));
}

::ControllerType InputManager::GamepadType(::ControllerType fallback) const {
    switch (engine::Input::CurrentGamepad()->family()) {
        case engine::GamepadFamily::PlayStation: return ::ControllerType::PlayStation;
        case engine::GamepadFamily::Xbox: return ::ControllerType::XBOX;
        case engine::GamepadFamily::Other: break;
    }
    // A pad of another family keeps the type passed in, which both callers set to the current one.
    return fallback;
}

void InputManager::SetControllerType(::ControllerType type) {
    // Update may call this repeatedly; returning early keeps the log and the event to real
    // changes.
    if (type == _controllerType) return;
    engine::Log::Write(std::string("Triggered") + ControllerTypeName(type));
    // Stored before the event fires, so that listeners asking for the type get the new one.
    _controllerType = type;
    EventCenter::Instance().EventTrigger(DEF::Event_OnControllerTypeChange);
}

bool InputManager::GetKeyDown_Interactive(bool checkControlEnabled) {
    // controlEnabledInteractive lets the interact key through while the rest of the control is
    // off, or while the figure is frozen solid.
    bool counts = !checkControlEnabled || CheckControl() || controlEnabledInteractive;
    bool pressed = counts && (interactiveAction->WasPerformedThisFrame() || _mobileInteractiveTriggered);
    // Cleared even when the press did not count, so a tap made while control was off does not fire
    // later. The first call after a tap consumes it.
    _mobileInteractiveTriggered = false;
    return pressed;
}

// Reduces either device to -1, 0 or 1: an x of 0.71 gives 1, 0.5 gives 0 and -0.9 gives -1.
// Freezing() works through the enabled flag of moveAction, which is why the joystick path depends
// on it too.
int InputManager::Move() {
    // A figure frozen solid stays put whichever device steers it.
    if (!controlEnabled || !moveAction->enabled()) return 0;
    float x = 0;
    if (IsMobile()) {
        if (VirtualJoystick_Move* joystick = VirtualJoystick_Move::Instance()) x = joystick->InputVector().x;
    } else {
        x = moveAction->ReadValue<engine::Vec2>().x;
    }
    if (x > kWalkThreshold) return 1;
    if (x < -kWalkThreshold) return -1;
    return 0;
}

UmbrellaStruct InputManager::GetKeyDown_UmbrellaState() {
    // Without control only the bench case can still yield a state.
    if (!controlEnabled) return DisabledUmbrellaState();
    return IsMobile() ? TouchUmbrellaState() : DesktopUmbrellaState();
}

UmbrellaStruct InputManager::DesktopUmbrellaState() const {
    int level = Level();
    // The order of the checks is the priority when several keys are held: rotate, down, left,
    // right. Rotate needs level 3, the sides level 2, and down works from the start.
    if (Pressed(umbrellaRotateAction) && level > 2) return {UmbrellaState::Rotate, umbrellaRotateAction};
    if (Pressed(umbrellaDownAction)) return {UmbrellaState::Forward, umbrellaDownAction};
    // The state is relative to the way the figure faces: facing left, the left key yields Right.
    // The action returned is still the key really pressed.
    if (level > 1 && Pressed(umbrellaLeftAction))
        return {FacingRight() ? UmbrellaState::Left : UmbrellaState::Right, umbrellaLeftAction};
    if (level > 1 && Pressed(umbrellaRightAction))
        return {FacingRight() ? UmbrellaState::Right : UmbrellaState::Left, umbrellaRightAction};
    return {};
}

UmbrellaStruct InputManager::TouchUmbrellaState() const {
    int level = Level();
    // Touch states carry nullptr, as no input action stands behind them; users of the struct must
    // allow for that.
    if (level > 2 && RotateHeld()) return {UmbrellaState::Rotate, nullptr};
    VirtualJoystick_Umbrella* joystick = VirtualJoystick_Umbrella::Instance();
    if (!joystick) return {};
    engine::Vec2 v = joystick->InputVector();
    float t = joystick->playStartThreshold;
    // A dead zone on both axes; either one reaching the threshold is enough to go on.
    if (std::abs(v.x) < t && std::abs(v.y) < t) return {};
    // Down wins over the sides: with a threshold of 0.5, a stick at (-0.9, -0.6) gives Forward. A
    // push straight up matches no branch and ends in the empty state.
    if (v.y < -t) return {UmbrellaState::Forward, nullptr};
    if (level >= 2 && v.x < -t) return {FacingRight() ? UmbrellaState::Left : UmbrellaState::Right, nullptr};
    if (level >= 2 && v.x > t) return {FacingRight() ? UmbrellaState::Right : UmbrellaState::Left, nullptr};
    return {};
}

// Keeps umbrella spinning available on a bench, where control is otherwise off. It needs the
// callback to say the figure is seated, level 3 or higher and running time, so a time scale of 0
// blocks it.
UmbrellaStruct InputManager::DisabledUmbrellaState() const {
    bool onBench = seatedOnBench && seatedOnBench();
    if (!onBench || Level() <= 2 || engine::Time::timeScale() <= 0) return {};
    if (IsMobile()) return RotateHeld() ? UmbrellaStruct{UmbrellaState::Rotate, nullptr} : UmbrellaStruct{};
    if (Pressed(umbrellaRotateAction)) return {UmbrellaState::Rotate, umbrellaRotateAction};
    return {};
}

bool InputManager::GetEscDown(bool checkControlEnabled) {
    // Passing false lets escape work even while control is off.
    if (checkControlEnabled && !controlEnabled) return false;
    return escAction->WasPressedThisFrame();
}

bool InputManager::GetConfirmDown() { return confirmAction->WasPressedThisFrame(); }

bool InputManager::GetUIDirectionDown(UIInputDirection direction) {
    switch (direction) {
        case UIInputDirection::Up: return upAction->WasPressedThisFrame();
        case UIInputDirection::Left: return leftAction->WasPressedThisFrame();
        case UIInputDirection::Right: return rightAction->WasPressedThisFrame();
        case UIInputDirection::Down: return downAction->WasPressedThisFrame();
    }
    return false;
}

bool InputManager::AnyKeyDown() { return anyKeyAction->WasPerformedThisFrame(); }

bool InputManager::AnyPress() { return anyPress->WasPerformedThisFrame(); }

engine::Vec2 InputManager::AnyPressValue() { return anyPressPosition->ReadValue<engine::Vec2>(); }

// Stricter than controlEnabled alone: a figure frozen solid has no control either. An unset
// callback counts as not frozen.
bool InputManager::CheckControl() { return controlEnabled && !(frozenSolid && frozenSolid()); }

void InputManager::SetControl(bool isEnabled, bool isInteractive) {
    controlEnabled = isEnabled;
    controlEnabledInteractive = isInteractive;
    // Despite its name, HideUI passes on whether to show: true when control is given, false when
    // it is taken.
    HideUI(isEnabled);
    // Only taking control away on a mobile device goes on to reset the joysticks.
    if (!IsMobile() || isEnabled) return;
    VirtualJoystick_Move* move = VirtualJoystick_Move::Instance();
    if (!move) return;
    move->Reset();
    if (VirtualJoystick_Umbrella* umbrella = VirtualJoystick_Umbrella::Instance()) umbrella->Reset();
}

void InputManager::HideUI(bool isShow) {
    if (hideUI) hideUI(isShow);
}

void InputManager::OnMobileInteractiveButtonClick() {
    engine::Log::Write("OnMobileInteractiveButtonClick");
    // Latched until GetKeyDown_Interactive next runs, because the click need not fall in the frame
    // that asks.
    _mobileInteractiveTriggered = true;
}

// Touches the move action alone, so interaction and umbrella input go on; Move() returns 0 until
// it is enabled again.
void InputManager::Freezing(bool isFreezing) {
    if (isFreezing) moveAction->Disable();
    else moveAction->Enable();
}

engine::InputAction* InputManager::GetActionForUmbrellaState(UmbrellaState state) {
    switch (state) {
        case UmbrellaState::Forward: return umbrellaDownAction;
        case UmbrellaState::Left: return umbrellaLeftAction;
        case UmbrellaState::Right: return umbrellaRightAction;
        case UmbrellaState::Rotate: return umbrellaRotateAction;
        // Up has no action here and ends in nullptr, so callers must check the result.
        case UmbrellaState::Up: break;
    }
    return nullptr;
}
