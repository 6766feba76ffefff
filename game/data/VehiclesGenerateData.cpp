/*
 * Builds the traffic of each level from authored rows. Load keeps the number lists as text; Init
 * parses them and turns the columns around, from one list per vehicle kind to one set of shares
 * per area part. The result is stored by level in datasDic, where Get finds it, so Init must run
 * after Load.
 */
#include "game/data/VehiclesGenerateData.h"

#include "game/data/DataError.h"
#include "game/data/TableCells.h"

namespace {

// Also the number of AreaPart values filled in below, cast from 0 to 3.
constexpr size_t kAreaParts = 4;

// Only the first four numbers count; fewer is a data error.
std::vector<float> FourNumbers(const std::string& cell, const std::string& where) {
    // The whole cell is parsed before the cut: "1;2;3;4;9" gives 1, 2, 3, 4, while "1;2;3;4;x"
    // throws although its fifth part would be dropped.
    std::vector<float> numbers = TableCells::NumberList(cell, where);
    if (numbers.size() < kAreaParts) throw DataError(where + ": needs at least four numbers, has '" + cell + "'");
    numbers.resize(kAreaParts);
    return numbers;
}

}  // namespace

void VehiclesGenerateData::Load(const engine::CsvTable& t) {
    Datas.clear();
    for (size_t r = 0; r < t.rowCount(); ++r) {
        VehicleData row;
        row.id = TableCells::Int(t, r, "id");
        row.bicycle = TableCells::Text(t, r, "bicycle");
        row.motorcycle = TableCells::Text(t, r, "motorcycle");
        row.car = TableCells::Text(t, r, "car");
        row.generate = TableCells::Text(t, r, "generate");
        Datas.push_back(row);
    }
}

void VehiclesGenerateData::Init() {
    datasDic.clear();
    // The row's id serves as the level number.
    for (const VehicleData& row : Datas) {
        std::string where = "VehiclesGenerateData: level " + std::to_string(row.id);
        auto bicycle = FourNumbers(row.bicycle, where + ", bicycle");
        auto motorcycle = FourNumbers(row.motorcycle, where + ", motorcycle");
        auto car = FourNumbers(row.car, where + ", car");
        auto generate = FourNumbers(row.generate, where + ", generate");
        VehicleGenerateData built;
        for (size_t k = 0; k < kAreaParts; ++k) {
            auto part = static_cast<AreaPart>(k);
            // Position k of each list belongs to area part k: with bicycle "1;2;3;4", part 2 gets
            // a bicycle share of 3. The numbers are stored as written, without being scaled to a
            // common sum.
            built.areaFrequency[part] = {{VehicleType::Bicycle, bicycle[k]},
                                         {VehicleType::Motorcycle, motorcycle[k]},
                                         {VehicleType::Car, car[k]}};
            built.generateFrequency[part] = generate[k];
        }
        // emplace keeps the first entry when a level is already present, so the failed insert is
        // what reveals the repeat.
        if (!datasDic.emplace(row.id, built).second) throw DataError(where + " appears twice");
    }
}

const VehicleGenerateData& VehiclesGenerateData::Get(int level) const {
    auto it = datasDic.find(level);
    if (it == datasDic.end()) throw DataError("VehiclesGenerateData: no traffic for level " + std::to_string(level));
    return it->second;
}
