/*
 * Gives typed access to the game's input actions, grouped into a gameplay map and a UI map. The
 * outer class owns the loaded asset and one wrapper per map; the wrappers hold plain pointers into
 * the asset, and their named accessors are fixed indices into a list resolved at construction. A
 * listener implements one of the callback interfaces and is installed through the matching
 * SetCallbacks, which replaces the one before. Pointers taken from here are valid only as long as
 * this object lives.
 */
#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/InputAction.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputActionMap.h"

// The game's action set: the maps "Gameplay" and "UI" read from assets/Settings/InputActions.json,
// with one accessor per action. Every map and action is looked up by name when it is built; a missing
// one is an error (engine::SceneError) at construction. Destroying it destroys the action set.
class InputActionControl {
public:
    // One callback per action, called when that action is performed.
    class IGameplayActions {
    public:
        // Lets an implementation be deleted through the interface pointer.
        virtual ~IGameplayActions() = default;
        // All methods are pure, so an implementer must supply every one, with an empty body for
        // actions it does not need. A new action needs an entry here, in the name list, in the
        // callback list and as an accessor.
        virtual void OnMove(engine::InputAction& action) = 0;
        virtual void OnUmbrellaDirection(engine::InputAction& action) = 0;
        virtual void OnUmbrellaDown(engine::InputAction& action) = 0;
        virtual void OnUmbrellaUp(engine::InputAction& action) = 0;
        virtual void OnUmbrellaLeft(engine::InputAction& action) = 0;
        virtual void OnUmbrellaRight(engine::InputAction& action) = 0;
        virtual void OnUmbrellaRotate(engine::InputAction& action) = 0;
        virtual void OnInteractive(engine::InputAction& action) = 0;
        virtual void OnAnyKey(engine::InputAction& action) = 0;
        virtual void OnAnyKeyController(engine::InputAction& action) = 0;
        virtual void OnAnyKeyKeyboard(engine::InputAction& action) = 0;
        virtual void OnEsc(engine::InputAction& action) = 0;
        virtual void OnLevel1(engine::InputAction& action) = 0;
        virtual void OnLevel2(engine::InputAction& action) = 0;
        virtual void OnLevel3(engine::InputAction& action) = 0;
        virtual void OnUmbrellaRecoveryPoint(engine::InputAction& action) = 0;
        virtual void OnEnding(engine::InputAction& action) = 0;
        virtual void OnAnyPress(engine::InputAction& action) = 0;
        // Receives the action itself like the others, so the handler has to read the position
        // value from it.
        virtual void OnAnyPressPosition(engine::InputAction& action) = 0;
    };
    class IUIActions {
    public:
        // Kept apart from the gameplay interface, so that a menu can listen to its five actions
        // without implementing the rest.
        virtual ~IUIActions() = default;
        virtual void OnUp(engine::InputAction& action) = 0;
        virtual void OnLeft(engine::InputAction& action) = 0;
        virtual void OnRight(engine::InputAction& action) = 0;
        virtual void OnDown(engine::InputAction& action) = 0;
        virtual void OnConfirm(engine::InputAction& action) = 0;
    };

    // The actions of one map, looked up once, plus enabling and callbacks for that map.
    class MapActions {
    public:
        // Needs a non-null map, and keeps the order of `names` as the index order; `file` only
        // serves the error message.
        MapActions(engine::InputActionMap* map, const std::vector<std::string>& names, const std::string& file);
        engine::InputActionMap* Get() const { return map_; }
        // The index is not range-checked. The named accessors stay in range because the
        // constructor either resolves every name or throws.
        engine::InputAction* Action(size_t index) const { return actions_[index]; }
        // Switches this map alone, so gameplay input can be off while the UI map stays on; the
        // outer Enable and Disable go through the whole asset.
        void Enable() { map_->Enable(); }
        void Disable() { map_->Disable(); }
        bool enabled() const { return map_->enabled(); }

    protected:
        // Replaces the performed callbacks of the actions, in order; an empty list removes them.
        void SetCallbacks(const std::vector<engine::InputAction::Listener>& callbacks);

    private:
        // Borrowed from the asset and not deleted here.
        engine::InputActionMap* map_;
        // Filled once in the constructor and not changed later, so the indices stay fixed.
        std::vector<engine::InputAction*> actions_;
        // Entry i is the handle that action i returned for its listener; empty while no callbacks
        // are installed. It can be shorter than actions_, never longer.
        std::vector<int> callbackHandles_;
    };

    class GameplayActions : public MapActions {
    public:
        // Passes the fixed name list to the base class, so it throws if the map lacks even one of
        // the names.
        GameplayActions(engine::InputActionMap* map, const std::string& file);
        // The number is the position of "Move" in the constructor's name list, and the same holds
        // for each accessor below. They return pointers that are not null once construction has
        // succeeded.
        engine::InputAction* Move() const { return Action(0); }
        engine::InputAction* UmbrellaDirection() const { return Action(1); }
        engine::InputAction* UmbrellaDown() const { return Action(2); }
        engine::InputAction* UmbrellaUp() const { return Action(3); }
        engine::InputAction* UmbrellaLeft() const { return Action(4); }
        engine::InputAction* UmbrellaRight() const { return Action(5); }
        engine::InputAction* UmbrellaRotate() const { return Action(6); }
        engine::InputAction* Interactive() const { return Action(7); }
        engine::InputAction* AnyKey() const { return Action(8); }
        engine::InputAction* AnyKeyController() const { return Action(9); }
        engine::InputAction* AnyKeyKeyboard() const { return Action(10); }
        engine::InputAction* Esc() const { return Action(11); }
        engine::InputAction* Level1() const { return Action(12); }
        engine::InputAction* Level2() const { return Action(13); }
        engine::InputAction* Level3() const { return Action(14); }
        engine::InputAction* UmbrellaRecoveryPoint() const { return Action(15); }
        engine::InputAction* Ending() const { return Action(16); }
        engine::InputAction* AnyPress() const { return Action(17); }
        // The last index, 18, matches a list of 19 names; a name appended there takes 19.
        engine::InputAction* AnyPressPosition() const { return Action(18); }
        // nullptr removes the callbacks.
        void SetCallbacks(IGameplayActions* instance);
    };

    class UIActions : public MapActions {
    public:
        // Works like the gameplay constructor, with a list of five names.
        UIActions(engine::InputActionMap* map, const std::string& file);
        // The indices start again at 0, because each wrapper has its own list.
        engine::InputAction* Up() const { return Action(0); }
        engine::InputAction* Left() const { return Action(1); }
        engine::InputAction* Right() const { return Action(2); }
        engine::InputAction* Down() const { return Action(3); }
        engine::InputAction* Confirm() const { return Action(4); }
        // Hides the protected list version of the base class, so callers can install only a
        // complete interface; nullptr removes the callbacks here too.
        void SetCallbacks(IUIActions* instance);
    };

    // Reads the description file from the asset folder (Settings/InputActions.json).
    InputActionControl();
    // Reads another description (tests).
    explicit InputActionControl(const std::string& file);
    // A copy would need its own asset, since the wrappers point into this one.
    InputActionControl(const InputActionControl&) = delete;
    InputActionControl& operator=(const InputActionControl&) = delete;

    // Static, because the default constructor needs the path before any member exists.
    static std::string DefaultFile();

    // The reference, like the two wrappers below, belongs to this object and must not be kept
    // beyond it.
    engine::InputActionAsset& asset() { return *asset_; }
    GameplayActions& Gameplay() { return *gameplay_; }
    UIActions& UI() { return *ui_; }
    // Goes through the asset instead of the single wrappers.
    void Enable() { asset_->Enable(); }
    void Disable() { asset_->Disable(); }

private:
    // Declared first so that it is built before the wrappers and destroyed after them, as they
    // point into it.
    std::unique_ptr<engine::InputActionAsset> asset_;
    std::unique_ptr<GameplayActions> gameplay_;
    std::unique_ptr<UIActions> ui_;
};
