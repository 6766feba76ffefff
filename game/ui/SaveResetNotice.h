#pragma once
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}

// A paper note at the top of the HUD telling the player that the save was damaged and their
// progress starts over. It shows once for each damaged save the store set aside, stays a few
// seconds (on real time, so a pause does not keep it up) and fades away.
class SaveResetNotice : public engine::Component {
public:
    float showTime = 6;
    float fadeTime = 1;

    // Puts the note on `hud` when the store started from a damaged save no note has told of yet;
    // null otherwise.
    static SaveResetNotice* ShowOnce(engine::GameObject* hud);

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Start() override;
};
