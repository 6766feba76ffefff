#pragma once
#include "engine/time/Time.h"

// How often the game asks ahead for pictures it will show: a few times a second keeps them ready (a
// picture made ahead is kept for seconds), where every frame would cost a headless run a good part of
// its speed.
class AskAheadPace {
public:
    static bool Due() { return engine::Time::frameCount() % 15 == 0; }
};
