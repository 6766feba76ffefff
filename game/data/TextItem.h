/*
 * Plain record of one interface text: its key and the wording in three language columns.
 */
#pragma once
#include <string>

struct TextItem {
    int id = 0;
    std::string name;
    std::string content_cn;
    std::string content_en;
    std::string content_jp;
};
