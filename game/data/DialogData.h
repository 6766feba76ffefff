#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/data/CsvTable.h"
#include "game/data/DialogItem.h"

// Conversation lines, indexed by conversation id and line number.
class DialogData {
public:
    std::vector<DialogItem> Datas;

    void Load(const engine::CsvTable& table);
    void Init();
    const std::map<int, std::map<int, DialogItem*>>& DatasDic() const { return datasDic; }
    // Line `dialogIndex` of conversation `index` in the current language; DataError when there is no such line.
    std::string GetText(int index, int dialogIndex) const;
    const DialogItem& Line(int index, int dialogIndex) const;

private:
    std::map<int, std::map<int, DialogItem*>> datasDic;
};
