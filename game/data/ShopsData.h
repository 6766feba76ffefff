/*
 * Holds the shops, an id index pointing into them and the places of their rows; Load then Init
 * must run before Get can find a shop.
 */
#pragma once
#include <map>
#include <vector>

#include "engine/data/CsvTable.h"
#include "game/data/RowPlaces.h"
#include "game/data/ShopData.h"

class ShopsData {
public:
    std::vector<ShopData> Datas;

    void Load(const engine::CsvTable& table);
    void Init();
    const std::map<int, ShopData*>& DatasDic() const { return datasDic; }
    const ShopData& Get(int id) const;

private:
    std::map<int, ShopData*> datasDic;
    RowPlaces places;
};
