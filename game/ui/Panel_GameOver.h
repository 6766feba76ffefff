#pragma once
#include "game/ui/Panel.h"

// The game-over screen: a first page with a line for the level, a second page after the first
// press, and a restart of the level (at its checkpoint) on the next press or the Restart button.
class Panel_GameOver : public Panel {
public:
    float fadeTime = 2;
    bool openSecond = false;
    bool isRestart = false;

    void Init() override;
    void Reflect(engine::FieldVisitor& v) override;

    void Restart();
    void ShowGameOverText();

protected:
    void Update() override;
};
