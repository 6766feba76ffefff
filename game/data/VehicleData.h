#pragma once
#include <string>

// One authored row of the traffic table: shares per vehicle kind and mean gaps, for area parts 0-3.
struct VehicleData {
    int id = 0;
    std::string bicycle;
    std::string motorcycle;
    std::string car;
    std::string generate;
};
