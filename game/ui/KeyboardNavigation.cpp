/*
 * Start collects the panel's buttons and selects the initial one; after that Update turns left and
 * right presses into steps of the index, which ChangeSelection wraps and SelectButton applies.
 * Without a parent panel the list stays empty and input is ignored.
 */
#include "game/ui/KeyboardNavigation.h"

#include "engine/serial/FieldVisitor.h"
#include "game/input/InputManager.h"
#include "game/ui/Panel.h"
#include "game/ui/UITool.h"

HOMEWARD_COMPONENT(KeyboardNavigation);

void KeyboardNavigation::Reflect(engine::FieldVisitor& v) { v.Field("currentIndex", currentIndex); }

void KeyboardNavigation::Start() {
    buttons.clear();
    Panel* panel = gameObject()->GetComponentInParent<Panel>(true);
    if (!panel) return;
    // The panel's buttons in the order they stand in its tree.
    for (engine::ui::Button* button : panel->gameObject()->GetComponentsInChildren<engine::ui::Button>(true)) {
        // Only the very button the panel's map holds under this key is kept, so of several buttons
        // sharing a key at most one can be reached.
        auto it = panel->Buttons.find(UITool::KeyOf(button->gameObject()->name));
        if (it != panel->Buttons.end() && it->second.get() == button) buttons.emplace_back(button);
    }
    // With a single button the default index 1 is out of range and selects nothing; the first
    // press brings it to 0.
    SelectButton(currentIndex);
}

void KeyboardNavigation::Update() {
    InputManager* input = InputManager::Instance();
    if (!input || buttons.empty()) return;
    if (input->GetUIDirectionDown(UIInputDirection::Left)) ChangeSelection(-1);
    else if (input->GetUIDirectionDown(UIInputDirection::Right)) ChangeSelection(1);
}

void KeyboardNavigation::ChangeSelection(int direction) {
    const int count = static_cast<int>(buttons.size());
    if (count == 0) return;
    // C++ remainders keep the sign of the dividend, hence the added count: left from 0 among 3
    // gives -1, then 2.
    currentIndex = ((currentIndex + direction) % count + count) % count;
    SelectButton(currentIndex);
}

void KeyboardNavigation::SelectButton(int index) {
    if (index < 0 || index >= static_cast<int>(buttons.size())) return;
    if (engine::ui::Button* button = buttons[static_cast<size_t>(index)].get()) button->Select();
}
