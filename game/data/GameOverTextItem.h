/*
 * One game-over line in three languages; several rows may share a level.
 */
#pragma once
#include <string>

struct GameOverTextItem {
    int id = 0;
    int level = 0;
    std::string content_cn;
    std::string content_en;
    std::string content_jp;
};
