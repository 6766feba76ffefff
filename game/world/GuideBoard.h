#pragma once
#include "game/world/InteractiveField.h"

// A board at the forest's edge: while the figure stands at it, the music follows the side it is on.
class GuideBoard : public InteractiveField {
protected:
    void Update() override;
};
