#pragma once
#include <map>
#include <string>
#include <vector>

#include "game/data/LocationType.h"

struct NPC {
    int id = 0;
    std::string name;
    LocationType locationType = LocationType::Shop;
    std::string dialogLevel1;
    std::string dialogLevel2;
    std::string dialogLevel3;
    // Filled when indexed: level 1..3 -> conversation ids in order of use.
    std::map<int, std::vector<int>> dialogdic;
};
