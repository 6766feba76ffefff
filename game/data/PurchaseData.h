#pragma once
#include <map>
#include <vector>

#include "engine/data/CsvTable.h"
#include "game/data/PurchaseItem.h"

class PurchaseData {
public:
    std::vector<PurchaseItem> Datas;

    void Load(const engine::CsvTable& table);
    void Init();
    const std::map<int, PurchaseItem*>& DatasDic() const { return datasDic; }

private:
    std::map<int, PurchaseItem*> datasDic;
};
