#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/data/CsvTable.h"
#include "game/data/GoodData.h"
#include "game/data/RowPlaces.h"

class GoodsData {
public:
    static constexpr const char* path = "Prefab/Goods/";
    static constexpr const char* imagePath = "Images/Goods/";

    std::vector<GoodData> Datas;

    void Load(const engine::CsvTable& table);
    // Indexes by id and finds each good's shape template and picture (left empty when missing).
    void Init();
    const std::map<int, GoodData*>& DatasDic() const { return datasDic; }
    const GoodData& Get(int id) const;

private:
    std::map<int, GoodData*> datasDic;
    RowPlaces places;
};
