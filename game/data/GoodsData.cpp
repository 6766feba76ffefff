/*
 * Reads the goods into a vector, then resolves their resource paths and indexes them by id. The
 * index points into the vector, so Init has to run after each Load before anything is looked up.
 */
#include "game/data/GoodsData.h"

#include "engine/resources/Resources.h"
#include "game/data/DataError.h"
#include "game/data/TableCells.h"

void GoodsData::Load(const engine::CsvTable& t) {
    Datas.clear();
    // Init no longer has the table, so the row places are kept for its duplicate message. Row r
    // matches Datas[r] because every row is either added or ends the load.
    places.Remember(t);
    for (size_t r = 0; r < t.rowCount(); ++r) {
        GoodData good;
        good.id = TableCells::Int(t, r, "id");
        good.name = TableCells::Text(t, r, "name");
        good.shopId = TableCells::Int(t, r, "shopId");
        good.price = TableCells::Int(t, r, "price");
        // Buying a good with a price below zero would hand the player money.
        if (good.price < 0) throw DataError(TableCells::Where(t, r, "price") + ": a price cannot be below 0");
        Datas.push_back(good);
    }
}

void GoodsData::Init() {
    datasDic.clear();
    for (size_t r = 0; r < Datas.size(); ++r) {
        GoodData& good = Datas[r];
        std::string shape = std::string(path) + good.name;
        std::string picture = std::string(imagePath) + good.name;
        // The stored path has no extension: a good named "Tea" with either file present gets
        // "Prefab/Goods/Tea".
        good.shapeTemplate = engine::Resources::Find(shape, {".prefab.json", ".json"}).empty() ? "" : shape;
        good.image = engine::Resources::Find(picture, {".svg", ".png"}).empty() ? "" : picture;
        if (!datasDic.emplace(good.id, &good).second)
            throw DataError(places.Where(r, "id") + ": good id " + std::to_string(good.id) + " appears twice");
    }
}

const GoodData& GoodsData::Get(int id) const {
    auto it = datasDic.find(id);
    if (it == datasDic.end()) throw DataError("GoodsData: no good " + std::to_string(id));
    return *it->second;
}
