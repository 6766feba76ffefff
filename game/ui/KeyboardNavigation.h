#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

// Moves the UI selection between the buttons of its panel with left and right, wrapping both ways.
class KeyboardNavigation : public engine::Component {
public:
    std::vector<engine::Ref<engine::ui::Button>> buttons;
    int currentIndex = 1;

    void SelectButton(int index);
    void ChangeSelection(int direction);

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Start() override;
    void Update() override;
};
