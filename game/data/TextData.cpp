/*
 * Loads the interface texts and looks them up by name. Init runs after Load and points datasDic at
 * the rows in Datas, with the name as key. GetText finds the row there and leaves the choice among
 * its three language columns to LanguageColumn.
 */
#include "game/data/TextData.h"

#include "game/data/DataError.h"
#include "game/data/LanguageColumn.h"
#include "game/data/TableCells.h"

void TextData::Load(const engine::CsvTable& t) {
    Datas.clear();
    for (size_t r = 0; r < t.rowCount(); ++r) {
        TextItem item;
        item.id = TableCells::Int(t, r, "id");
        item.name = TableCells::Text(t, r, "name");
        item.content_cn = TableCells::Text(t, r, "content_cn");
        item.content_en = TableCells::Text(t, r, "content_en");
        item.content_jp = TableCells::Text(t, r, "content_jp");
        Datas.push_back(item);
    }
}

void TextData::Init() {
    datasDic.clear();
    // Only names must be unique; a repeated id passes, as nothing here looks a text up by id.
    for (TextItem& item : Datas)
        if (!datasDic.emplace(item.name, &item).second)
            throw DataError("TextData: text '" + item.name + "' appears twice");
}

std::string TextData::GetText(const std::string& name) const {
    auto it = datasDic.find(name);
    if (it == datasDic.end()) throw DataError("TextData: no text named '" + name + "'");
    // The language is picked at each call, not stored with the row.
    return LanguageColumn::Pick(it->second->content_cn, it->second->content_en, it->second->content_jp);
}
