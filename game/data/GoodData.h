#pragma once
#include <string>

// A good that shops sell and the player can own.
struct GoodData {
    int id = 0;
    std::string name;
    int shopId = 0;
    int price = 0;
    // Filled when the table is indexed: resource paths of the shape template and the picture, empty when missing.
    std::string shapeTemplate;
    std::string image;
};
