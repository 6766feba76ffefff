#pragma once
#include "game/ui/Panel.h"

// The black curtain every scene change hides behind. A scene object used directly (never opened
// through the panel manager). One curtain starts at most one scene load.
class Panel_Loading : public Panel {
public:
    bool isFadeOut = false;
    float fadeTime = 0.5f;
    // Music volume (decibels) at the end of the closing fade.
    float targetValue = -80;
    // Music fade time.
    float duration = 1;
    bool inFade = false;

    void Init() override;
    void Reflect(engine::FieldVisitor& v) override;

    // Closes the curtain, then loads "StartScene_Bus" (returnStart) or "Level" + selectLevel.
    void FadeIn(int selectLevel, bool returnStart);
    // Opens the curtain, then hides the panel.
    void FadeOut();

protected:
    void Start() override;

private:
    void FadeMusic();
};
