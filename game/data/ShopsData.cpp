/*
 * Loads shops, parses what they stock and finds them by id. Load keeps the goods cell as text and
 * Init turns it into goodsList, then stores a pointer to the shop in datasDic, so Init must run
 * again whenever Datas is refilled. Get reads only that index.
 */
#include "game/data/ShopsData.h"

#include "game/data/DataError.h"
#include "game/data/TableCells.h"

void ShopsData::Load(const engine::CsvTable& t) {
    Datas.clear();
    places.Remember(t);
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
    for (size_t r = 0; r < Datas.size(); ++r) {
        ShopData& shop = Datas[r];
        // "0;3;5" gives good 3 at level 1 and good 5 at level 2. An empty cell throws, since its
        // single empty part is not an integer.
        shop.goodsList = TableCells::IdList(shop.goods, places.Where(r, "goods"));
        if (!datasDic.emplace(shop.id, &shop).second)
            throw DataError(places.Where(r, "id") + ": shop id " + std::to_string(shop.id) + " appears twice");
    }
}

const ShopData& ShopsData::Get(int id) const {
    auto it = datasDic.find(id);
    if (it == datasDic.end()) throw DataError("ShopsData: no shop " + std::to_string(id));
    return *it->second;
}
