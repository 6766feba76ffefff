/*
 * Plain record of one purchase row, tying a good to a shop under the entry's own id.
 */
#pragma once
#include <string>

struct PurchaseItem {
    int id = 0;
    int shopId = 0;
    int goodId = 0;
    std::string detail;
};
