#include "game/data/PurchaseData.h"

#include "game/data/DataError.h"
#include "game/data/TableCells.h"

void PurchaseData::Load(const engine::CsvTable& t) {
    Datas.clear();
    for (size_t r = 0; r < t.rowCount(); ++r) {
        PurchaseItem item;
        item.id = TableCells::Int(t, r, "id");
        item.shopId = TableCells::Int(t, r, "shopId");
        item.goodId = TableCells::Int(t, r, "goodId");
        item.detail = TableCells::Text(t, r, "detail");
        Datas.push_back(item);
    }
}

void PurchaseData::Init() {
    datasDic.clear();
    for (PurchaseItem& item : Datas)
        if (!datasDic.emplace(item.id, &item).second)
            throw DataError("PurchaseData: entry id " + std::to_string(item.id) + " appears twice");
}
