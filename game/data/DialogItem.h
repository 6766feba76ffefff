#pragma once
#include <string>

// One line of a conversation.
struct DialogItem {
    int id = 0;
    int index = 0;
    int NPCId = 0;
    int isPlayer = 0;
    std::string showImage;
    std::string content_cn;
    std::string content_en;
    std::string content_jp;
};
