#pragma once
#include "game/data/GoodData.h"

// One kind of good the player owns: its row of the goods table (shared, never copied) and how many.
struct GoodInfo {
    const GoodData* data = nullptr;
    int number = 1;
};
