#pragma once
#include <functional>
#include <memory>

#include "engine/math/Vec2.h"
#include "game/core/ControllerType.h"
#include "game/core/MonoSingleton.h"
#include "game/input/InputActionControl.h"
#include "game/input/UIInputDirection.h"
#include "game/input/UmbrellaStruct.h"

// The one place the game reads input: polling queries over the action maps, with the touch controls
// merged in on touch devices, the kind of controller last used, and taking control from the player.
class InputManager : public MonoSingleton<InputManager> {
public:
    bool controlEnabled = true;
    // Interactive still counts while controlEnabled is false.
    bool controlEnabledInteractive = true;
    bool CcontrolEnabled() const { return controlEnabled; }

    std::unique_ptr<InputActionControl> inputAction;
    engine::InputActionMap* gamePlayActionMap = nullptr;
    engine::InputActionMap* uiActionMap = nullptr;
    engine::InputAction* interactiveAction = nullptr;
    engine::InputAction* moveAction = nullptr;
    engine::InputAction* umbrellaDownAction = nullptr;
    engine::InputAction* umbrellaUpAction = nullptr;
    engine::InputAction* umbrellaLeftAction = nullptr;
    engine::InputAction* umbrellaRightAction = nullptr;
    engine::InputAction* umbrellaRotateAction = nullptr;
    engine::InputAction* anyKeyAction = nullptr;
    engine::InputAction* anyKeyControllerAction = nullptr;
    engine::InputAction* anyKeyKeyboardAction = nullptr;
    engine::InputAction* escAction = nullptr;
    engine::InputAction* level1Action = nullptr;
    engine::InputAction* level2Action = nullptr;
    engine::InputAction* level3Action = nullptr;
    engine::InputAction* umbrellaRecoveryPointAction = nullptr;
    engine::InputAction* ending = nullptr;
    engine::InputAction* anyPress = nullptr;
    engine::InputAction* anyPressPosition = nullptr;
    engine::InputAction* upAction = nullptr;
    engine::InputAction* leftAction = nullptr;
    engine::InputAction* rightAction = nullptr;
    engine::InputAction* downAction = nullptr;
    engine::InputAction* confirmAction = nullptr;

    // A pending Interactive press from a touch button, seen by the next query only.
    bool _mobileInteractiveTriggered = false;

    // What the parts above the input know, set by them when they are created and cleared when they go:
    // the wetness meter says whether the figure is frozen solid, the figure which way it faces, the
    // figure's state holder whether it sits on a bench, and the panel manager shows or fades the HUD.
    // Unset, the figure is not frozen, faces right, stands, and there is no HUD.
    static inline std::function<bool()> frozenSolid;
    static inline std::function<bool()> facingRight;
    static inline std::function<bool()> seatedOnBench;
    static inline std::function<void(bool isShow)> hideUI;

    // Builds the action maps, so even a read of Instance() before creation gets a working facade;
    // harmless when repeated.
    void Init() override;

    bool GetKeyDown_Interactive(bool checkControlEnabled);
    // -1, 0 or +1.
    int Move();
    UmbrellaStruct GetKeyDown_UmbrellaState();
    bool GetEscDown(bool checkControlEnabled);
    bool GetConfirmDown();
    bool GetUIDirectionDown(UIInputDirection direction);
    bool AnyKeyDown();
    bool AnyPress();
    engine::Vec2 AnyPressValue();
    // Control enabled and the figure not frozen solid.
    bool CheckControl();
    void SetControl(bool isEnabled, bool isInteractive);
    void OnMobileInteractiveButtonClick();
    // Frozen solid: walking off until thawed.
    void Freezing(bool isFreezing);
    void HideUI(bool isShow);
    engine::InputAction* GetActionForUmbrellaState(UmbrellaState state);

    ::ControllerType ControllerType() const { return _controllerType; }
    // Logs, stores and broadcasts a change; an unchanged value does nothing.
    void SetControllerType(::ControllerType type);

protected:
    // Its own creation step: builds the maps but leaves the singleton slot to the first Instance() read.
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    UmbrellaStruct DesktopUmbrellaState() const;
    UmbrellaStruct TouchUmbrellaState() const;
    UmbrellaStruct DisabledUmbrellaState() const;
    // The family of the current gamepad as a controller type; `fallback` for other pads.
    ::ControllerType GamepadType(::ControllerType fallback) const;

    ::ControllerType _controllerType = ::ControllerType::Null;
};
