/*
 * Keeps the authored rows and the traffic built from them.
 */
#pragma once
#include <map>
#include <vector>

#include "engine/data/CsvTable.h"
#include "game/data/VehicleData.h"
#include "game/data/VehicleGenerateData.h"

// Traffic per level, built from the authored rows.
class VehiclesGenerateData {
public:
    std::vector<VehicleData> Datas;

    void Load(const engine::CsvTable& table);
    void Init();
    const std::map<int, VehicleGenerateData>& DatasDic() const { return datasDic; }
    const VehicleGenerateData& Get(int level) const;

private:
    // Holds built values rather than pointers into Datas, so edits to a row have no effect until
    // Init runs again.
    std::map<int, VehicleGenerateData> datasDic;
};
