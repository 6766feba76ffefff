#pragma once
#include <array>

#include "engine/scene/Ref.h"
#include "game/ui/Panel.h"

class Panel_Loading;

// The clock between two levels: the dial turns through the evening hours of the level just done, then
// the next level is stored and loaded behind the curtain. Only levels 1 and 2 have a clock; the
// last level ends otherwise.
class Panel_Transition : public Panel {
public:
    engine::Ref<Panel_Loading> panelLoading;
    // Degrees the dial turns, the hour it starts at and its starting angle, for levels 1 and 2.
    std::array<int, 2> levelsRotate{405, 315};
    std::array<int, 2> levelsStartClock{18, 22};
    std::array<int, 2> levelsStartRotate{-180, -120};
    // Degrees per second.
    float rotateSpeed = 80;
    float totalRotate = 0;
    bool alreadyTranstion = false;

    void Init() override;
    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Start() override;
    void Update() override;

private:
    // Index into the tables for the stored level, or -1 when the level has no clock.
    int TableIndex() const;
    void ShowClock(int hour);
    void Finish(int level);
};
