#pragma once
#include <string>
#include <vector>

struct ShopData {
    int id = 0;
    std::string name;
    std::string goods;
    // Filled when indexed: position L is the good stocked in level L (position 0 unused).
    std::vector<int> goodsList;
    std::string openLevel;
};
