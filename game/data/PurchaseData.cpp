/*
 * Loads the purchase entries and indexes them by entry id. Init runs after Load, since the index
 * holds pointers into Datas; the row places remembered while loading let a repeated id be reported
 * by file and line.
 */
#include "game/data/PurchaseData.h"

#include "game/data/DataError.h"
#include "game/data/TableCells.h"

void PurchaseData::Load(const engine::CsvTable& t) {
    Datas.clear();
    places.Remember(t);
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
    // Walks by position because the same r finds both the entry and its remembered line.
    for (size_t r = 0; r < Datas.size(); ++r)
        if (!datasDic.emplace(Datas[r].id, &Datas[r]).second)
            throw DataError(places.Where(r, "id") + ": entry id " + std::to_string(Datas[r].id) + " appears twice");
}
