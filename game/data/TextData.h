#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/data/CsvTable.h"
#include "game/data/TextItem.h"

// Interface texts by key.
class TextData {
public:
    std::vector<TextItem> Datas;

    void Load(const engine::CsvTable& table);
    void Init();
    const std::map<std::string, TextItem*>& DatasDic() const { return datasDic; }
    // The text under `name` in the current language; DataError when no row has that name.
    std::string GetText(const std::string& name) const;

private:
    std::map<std::string, TextItem*> datasDic;
};
