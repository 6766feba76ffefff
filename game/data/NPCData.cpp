/*
 * Turns NPC rows into records and finds them by id. Load copies the cells into Datas, with the
 * dialogue lists still as text. Init must follow: it parses those lists into dialogdic and fills
 * datasDic with pointers into Datas. Get answers from that index alone, so it finds nothing before
 * Init has run.
 */
#include "game/data/NPCData.h"

#include "game/data/DataError.h"
#include "game/data/TableCells.h"

void NPCData::Load(const engine::CsvTable& t) {
    Datas.clear();
    for (size_t r = 0; r < t.rowCount(); ++r) {
        NPC npc;
        npc.id = TableCells::Int(t, r, "id");
        npc.name = TableCells::Text(t, r, "name");
        int location = TableCells::Int(t, r, "locationType");
        // Checked before the cast, because static_cast would accept a 2 and leave a LocationType
        // that matches neither enumerator.
        if (location != 0 && location != 1)
            throw DataError(TableCells::Where(t, r, "locationType") + ": expected 0 (Shop) or 1 (Street)");
        npc.locationType = static_cast<LocationType>(location);
        npc.dialogLevel1 = TableCells::Text(t, r, "dialogLevel1");
        npc.dialogLevel2 = TableCells::Text(t, r, "dialogLevel2");
        npc.dialogLevel3 = TableCells::Text(t, r, "dialogLevel3");
        Datas.push_back(npc);
    }
}

void NPCData::Init() {
    datasDic.clear();
    // Taken by reference: the parsed lists must land in Datas itself, and the index keeps the
    // address of the element.
    for (NPC& npc : Datas) {
        std::string where = "NPCData: NPC " + std::to_string(npc.id);
        npc.dialogdic.clear();
        npc.dialogdic[1] = TableCells::IdList(npc.dialogLevel1, where + ", dialogLevel1");
        npc.dialogdic[2] = TableCells::IdList(npc.dialogLevel2, where + ", dialogLevel2");
        npc.dialogdic[3] = TableCells::IdList(npc.dialogLevel3, where + ", dialogLevel3");
        if (!datasDic.emplace(npc.id, &npc).second) throw DataError(where + " appears twice");
    }
}

const NPC& NPCData::Get(int id) const {
    auto it = datasDic.find(id);
    if (it == datasDic.end()) throw DataError("NPCData: no NPC " + std::to_string(id));
    return *it->second;
}
