#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/data/CsvTable.h"
#include "game/data/GameOverTextItem.h"

// The lines of the game-over screen, per level.
class GameOverTextData {
public:
    std::vector<GameOverTextItem> Datas;

    void Load(const engine::CsvTable& table);
    void Init();
    // A random line of the stored level in the current language; DataError when the level has none.
    std::string GetText() const;
    const std::map<int, std::vector<std::string>>& Lines_cn() const { return datasDic_cn; }

private:
    std::map<int, std::vector<std::string>> datasDic_cn;
    std::map<int, std::vector<std::string>> datasDic_en;
    std::map<int, std::vector<std::string>> datasDic_jp;
};
