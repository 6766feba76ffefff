#include "game/data/ShopsData.h"

#include "game/data/DataError.h"
#include "game/data/TableCells.h"

void ShopsData::Load(const engine::CsvTable& t) {
    Datas.clear();
    for (size_t r = 0; r < t.rowCount(); ++r) {
        ShopData shop;
        shop.id = TableCells::Int(t, r, "id");
        shop.name = TableCells::Text(t, r, "name");
        shop.goods = TableCells::Text(t, r, "goods");
        shop.openLevel = TableCells::Text(t, r, "openLevel");
        Datas.push_back(shop);
    }
}

void ShopsData::Init() {
    datasDic.clear();
    for (ShopData& shop : Datas) {
        std::string where = "ShopsData: shop " + std::to_string(shop.id);
        shop.goodsList = TableCells::IdList(shop.goods, where + ", goods");
        if (!datasDic.emplace(shop.id, &shop).second) throw DataError(where + " appears twice");
    }
}

const ShopData& ShopsData::Get(int id) const {
    auto it = datasDic.find(id);
    if (it == datasDic.end()) throw DataError("ShopsData: no shop " + std::to_string(id));
    return *it->second;
}
