#pragma once

// Hands the ice pass, which stands below the wetness meter, how frozen the figure is.
class DressingHandOvers {
public:
    static void Install();
};
