/*
 * Reads conversation rows into a vector, then indexes them by conversation id and line number for
 * lookups. The index holds pointers into that vector, so Init must follow every Load: refilling
 * the vector leaves the earlier pointers dangling. Text lookups go through the same checked search
 * as whole-line lookups and then choose the language.
 */
#include "game/data/DialogData.h"

#include "game/data/DataError.h"
#include "game/data/LanguageColumn.h"
#include "game/data/TableCells.h"

void DialogData::Load(const engine::CsvTable& t) {
    Datas.clear();
    for (size_t r = 0; r < t.rowCount(); ++r) {
        DialogItem item;
        item.id = TableCells::Int(t, r, "id");
        item.index = TableCells::Int(t, r, "index");
        item.NPCId = TableCells::Int(t, r, "NPCId");
        item.isPlayer = TableCells::Int(t, r, "isPlayer");
        item.showImage = TableCells::Text(t, r, "showImage");
        item.content_cn = TableCells::Text(t, r, "content_cn");
        item.content_en = TableCells::Text(t, r, "content_en");
        item.content_jp = TableCells::Text(t, r, "content_jp");
        Datas.push_back(item);
    }
}

void DialogData::Init() {
    datasDic.clear();
    for (DialogItem& item : Datas) {
        auto& lines = datasDic[item.id];
        // emplace keeps an existing entry and reports false, so two rows with id 3 and index 0
        // throw instead of one hiding the other.
        if (!lines.emplace(item.index, &item).second)
            throw DataError("DialogData: conversation " + std::to_string(item.id) + " has line " +
                            std::to_string(item.index) + " twice");
    }
}

// The returned reference points into Datas and holds only until the next Load.
const DialogItem& DialogData::Line(int index, int dialogIndex) const {
    auto conversation = datasDic.find(index);
    if (conversation == datasDic.end()) throw DataError("DialogData: no conversation " + std::to_string(index));
    auto line = conversation->second.find(dialogIndex);
    if (line == conversation->second.end())
        throw DataError("DialogData: conversation " + std::to_string(index) + " has no line " +
                        std::to_string(dialogIndex));
    return *line->second;
}

std::string DialogData::GetText(int index, int dialogIndex) const {
    const DialogItem& item = Line(index, dialogIndex);
    return LanguageColumn::Pick(item.content_cn, item.content_en, item.content_jp);
}
