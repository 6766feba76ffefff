/*
 * Keeps the NPC rows beside an id index that points into them, so refilling or growing Datas calls
 * for Init again before the next lookup.
 */
#pragma once
#include <map>
#include <vector>

#include "engine/data/CsvTable.h"
#include "game/data/NPC.h"

class NPCData {
public:
    std::vector<NPC> Datas;

    void Load(const engine::CsvTable& table);
    void Init();
    const std::map<int, NPC*>& DatasDic() const { return datasDic; }
    const NPC& Get(int id) const;

private:
    std::map<int, NPC*> datasDic;
};
