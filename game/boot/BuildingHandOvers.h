#pragma once

// Hands the doors and buildings, which stand below the sequences and the wetness meter, what they
// start there: the walks through a door, and drying the figure while it is inside. The bus's trace
// names the building an entering or leaving event carries.
class BuildingHandOvers {
public:
    static void Install();
};
