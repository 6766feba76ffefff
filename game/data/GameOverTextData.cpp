/*
 * Groups the game-over lines by level into three lists, one per language, and draws one at random
 * for the stored level. Load fills the rows and Init must then rebuild the lists, since the lookup
 * reads only those.
 */
#include "game/data/GameOverTextData.h"

#include "engine/store/KeyValueStore.h"
#include "engine/time/Random.h"
#include "game/core/DEF.h"
#include "game/data/DataError.h"
#include "game/data/LanguageColumn.h"
#include "game/data/TableCells.h"

void GameOverTextData::Load(const engine::CsvTable& t) {
    Datas.clear();
    for (size_t r = 0; r < t.rowCount(); ++r) {
        GameOverTextItem item;
        item.id = TableCells::Int(t, r, "id");
        item.level = TableCells::Int(t, r, "level");
        item.content_cn = TableCells::Text(t, r, "content_cn");
        item.content_en = TableCells::Text(t, r, "content_en");
        item.content_jp = TableCells::Text(t, r, "content_jp");
        Datas.push_back(item);
    }
}

void GameOverTextData::Init() {
    datasDic_cn.clear();
    datasDic_en.clear();
    datasDic_jp.clear();
    // Each row goes into all three lists, even when a translation is empty, so one position means
    // the same row in every language. Skipping empty texts would shift the later ones.
    for (const GameOverTextItem& item : Datas) {
        datasDic_cn[item.level].push_back(item.content_cn);
        datasDic_en[item.level].push_back(item.content_en);
        datasDic_jp[item.level].push_back(item.content_jp);
    }
}

std::string GameOverTextData::GetText() const {
    // With no stored level, level 1 is used.
    int level = engine::KeyValueStore::Main().GetInt(DEF::Level, 1);
    // Checking the Chinese map covers the others, because Init gives all three the same levels and
    // list lengths.
    auto lines = datasDic_cn.find(level);
    if (lines == datasDic_cn.end() || lines->second.empty())
        throw DataError("GameOverTextData: no game-over lines for level " + std::to_string(level));
    // The position is drawn before the language is known, so every language shows the same line.
    int pick = engine::Random::Range(0, static_cast<int>(lines->second.size()));
    size_t at = static_cast<size_t>(pick);
    return LanguageColumn::Pick(lines->second[at], datasDic_en.at(level)[at], datasDic_jp.at(level)[at]);
}
