#pragma once
#include <string>
#include <vector>

#include "engine/data/CsvTable.h"

// Reading typed cells of a table row; every failure is a DataError naming the file, line and column.
class TableCells {
public:
    static int Int(const engine::CsvTable& t, size_t row, const std::string& column);
    static const std::string& Text(const engine::CsvTable& t, size_t row, const std::string& column);
    // "3;5;8": split at every ";" keeping empty parts, each part a decimal integer.
    static std::vector<int> IdList(const std::string& cell, const std::string& where);
    // The same with decimal numbers, parsed at double precision.
    static std::vector<float> NumberList(const std::string& cell, const std::string& where);
    static std::string Where(const engine::CsvTable& t, size_t row, const std::string& column);
};
