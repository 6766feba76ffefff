/*
 * Works out the map key from an object's name and logs keys that occur twice.
 */
#include "game/ui/UITool.h"

#include "engine/log/Log.h"

std::string UITool::KeyOf(const std::string& objectName) {
    const size_t first = objectName.find('_');
    if (first == std::string::npos) return "";
    const size_t second = objectName.find('_', first + 1);
    // In "A_B_C" the marks are at 1 and 3, so one character from 2 is taken.
    return objectName.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
}

void UITool::ReportDuplicate(engine::GameObject* root, const std::string& key) {
    engine::Log::Fault("UITool: \"" + root->name + "\" has a second element keyed \"" + key + "\"; the first is kept");
}
