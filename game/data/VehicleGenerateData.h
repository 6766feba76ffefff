#pragma once
#include <map>

#include "game/core/AreaPart.h"
#include "game/core/VehicleType.h"

// The traffic of one level, built from its VehicleData row.
struct VehicleGenerateData {
    int level = 0;
    std::map<AreaPart, std::map<VehicleType, float>> areaFrequency;
    std::map<AreaPart, float> generateFrequency;
};
