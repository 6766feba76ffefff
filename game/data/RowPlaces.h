#pragma once
#include <string>
#include <vector>

#include "engine/data/CsvTable.h"

// Where each row of a table came from, kept after loading so that faults found while indexing or
// drawing from the rows still name the file, line and column of the cell at fault.
class RowPlaces {
public:
    void Remember(const engine::CsvTable& table);
    // "GoodsData.csv: line 4, column id"; rows added by hand, not loaded, say "row N" instead.
    std::string Where(size_t row, const std::string& column) const;

private:
    std::string fileName_;
    std::vector<int> lines_;
};
