/*
 * Builds the game's action set from a JSON description and connects callback interfaces to it. The
 * constructor loads the asset, finds the two required maps, and wraps each in an object that
 * resolves its action names into a list. From then on everything goes by position in that list:
 * accessors, callbacks and listener handles share one index, so the name lists, the callback lists
 * and the accessor numbers must keep the same order.
 */
#include "game/input/InputActionControl.h"

#include "engine/resources/Resources.h"
#include "engine/resources/SceneError.h"

using engine::InputAction;

namespace {

// Throws instead of returning null, so the MapActions constructor can use the map unchecked.
engine::InputActionMap* RequireMap(engine::InputActionAsset& asset, const std::string& name, const std::string& file) {
    engine::InputActionMap* map = asset.FindActionMap(name);
    if (!map) throw engine::SceneError(file, "maps", "missing action map \"" + name + "\"");
    return map;
}

// Binds a member of the callback interface to an action listener.
template <class I>
InputAction::Listener Call(I* instance, void (I::*method)(InputAction&)) {
    // Captures the bare instance pointer, so the instance must outlive the registration or be
    // removed first with SetCallbacks(nullptr).
    return [instance, method](InputAction& a) { (instance->*method)(a); };
}

}  // namespace

InputActionControl::MapActions::MapActions(engine::InputActionMap* map, const std::vector<std::string>& names,
                                           const std::string& file)
    : map_(map) {
    // The position of a name becomes its action's index; a missing action throws, so actions_
    // never has gaps or null entries.
    for (const std::string& name : names) {
        InputAction* action = map->FindAction(name);
        if (!action) throw engine::SceneError(file, "map \"" + map->name() + "\"", "missing action \"" + name + "\"");
        actions_.push_back(action);
    }
}

void InputActionControl::MapActions::SetCallbacks(const std::vector<InputAction::Listener>& callbacks) {
    // Handle i was issued by action i, so each is given back to the same action. This has to
    // happen before the handles are cleared, or the old listeners could no longer be removed.
    for (size_t i = 0; i < callbackHandles_.size(); ++i) actions_[i]->RemovePerformedListener(callbackHandles_[i]);
    callbackHandles_.clear();
    // Stops at the shorter list; surplus callbacks are ignored and surplus actions get none.
    for (size_t i = 0; i < callbacks.size() && i < actions_.size(); ++i)
        callbackHandles_.push_back(actions_[i]->AddPerformedListener(callbacks[i]));
}

// This order defines the indices used by the accessors: "Move" is 0, "Interactive" 7,
// "AnyPressPosition" 18. Insert a name in the middle and every later accessor and callback shifts.
InputActionControl::GameplayActions::GameplayActions(engine::InputActionMap* map, const std::string& file)
    : MapActions(map,
                 {"Move", "UmbrellaDirection", "UmbrellaDown", "UmbrellaUp", "UmbrellaLeft", "UmbrellaRight",
                  "UmbrellaRotate", "Interactive", "AnyKey", "AnyKeyController", "AnyKeyKeyboard", "Esc", "Level1",
                  "Level2", "Level3", "UmbrellaRecoveryPoint", "Ending", "AnyPress", "AnyPressPosition"},
                 file) {}

void InputActionControl::GameplayActions::SetCallbacks(IGameplayActions* instance) {
    // An empty list still runs the removal loop, so the old callbacks go and none are added.
    if (!instance) return MapActions::SetCallbacks({});
    using I = IGameplayActions;
    // Listed in the order of the names above; two swapped entries would compile and answer the
    // wrong action.
    MapActions::SetCallbacks(
        {Call(instance, &I::OnMove), Call(instance, &I::OnUmbrellaDirection), Call(instance, &I::OnUmbrellaDown),
         Call(instance, &I::OnUmbrellaUp), Call(instance, &I::OnUmbrellaLeft), Call(instance, &I::OnUmbrellaRight),
         Call(instance, &I::OnUmbrellaRotate), Call(instance, &I::OnInteractive), Call(instance, &I::OnAnyKey),
         Call(instance, &I::OnAnyKeyController), Call(instance, &I::OnAnyKeyKeyboard), Call(instance, &I::OnEsc),
         Call(instance, &I::OnLevel1), Call(instance, &I::OnLevel2), Call(instance, &I::OnLevel3),
         Call(instance, &I::OnUmbrellaRecoveryPoint), Call(instance, &I::OnEnding), Call(instance, &I::OnAnyPress),
         Call(instance, &I::OnAnyPressPosition)});
}

InputActionControl::UIActions::UIActions(engine::InputActionMap* map, const std::string& file)
    : MapActions(map, {"Up", "Left", "Right", "Down", "Confirm"}, file) {}

void InputActionControl::UIActions::SetCallbacks(IUIActions* instance) {
    if (!instance) return MapActions::SetCallbacks({});
    using I = IUIActions;
    // Same order as the UI names: Up, Left, Right, Down, Confirm.
    MapActions::SetCallbacks({Call(instance, &I::OnUp), Call(instance, &I::OnLeft), Call(instance, &I::OnRight),
                              Call(instance, &I::OnDown), Call(instance, &I::OnConfirm)});
}

std::string InputActionControl::DefaultFile() {
    return (engine::Resources::AssetRoot() / "Settings" / "InputActions.json").string();
}

InputActionControl::InputActionControl() : InputActionControl(DefaultFile()) {}

// The asset must be loaded before the bodies below look up maps in it. Gameplay is checked first,
// so a file lacking both maps reports that one.
InputActionControl::InputActionControl(const std::string& file) : asset_(engine::InputActionAsset::Load(file)) {
    gameplay_ = std::make_unique<GameplayActions>(RequireMap(*asset_, "Gameplay", file), file);
    ui_ = std::make_unique<UIActions>(RequireMap(*asset_, "UI", file), file);
}
