#pragma once
#include <functional>

#include "engine/scene/Ref.h"
#include "game/world/InteractiveField.h"

// The bed at home: Interactive lays the figure down for the night, which ends the level.
class Bed : public InteractiveField {
public:
    engine::Ref<engine::GameObject> openIcon;
    // The figure lying in bed.
    engine::Ref<engine::GameObject> paperLie;
    bool inBed = false;

    // The panel manager opens the night's closing panel; it sets this when it is created and clears
    // it when it goes.
    static inline std::function<void()> openFinishMask;

    void ShowIcon(bool isShow);
    void GoToBed();

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Update() override;
};
