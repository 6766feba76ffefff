#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/data/CsvTable.h"
#include "game/data/PurchaseItem.h"
#include "game/data/RowPlaces.h"

class PurchaseData {
public:
    std::vector<PurchaseItem> Datas;

    void Load(const engine::CsvTable& table);
    void Init();
    const std::map<int, PurchaseItem*>& DatasDic() const { return datasDic; }
    // The file, line and column of a cell of row `row` of Datas, for faults found in the rows later.
    std::string Where(size_t row, const std::string& column) const { return places.Where(row, column); }

private:
    std::map<int, PurchaseItem*> datasDic;
    RowPlaces places;
};
