/*
 * Copies a table's file name and line numbers, so a cell can still be named once the table itself
 * is out of reach.
 */
#include "game/data/RowPlaces.h"

void RowPlaces::Remember(const engine::CsvTable& table) {
    fileName_ = table.fileName();
    lines_.clear();
    for (size_t r = 0; r < table.rowCount(); ++r) lines_.push_back(table.LineOf(r));
}

std::string RowPlaces::Where(size_t row, const std::string& column) const {
    // With 5 remembered lines, index 7 has none and is reported as "row 8", counted from 1.
    if (row >= lines_.size()) return fileName_ + ": row " + std::to_string(row + 1) + ", column " + column;
    return fileName_ + ": line " + std::to_string(lines_[row]) + ", column " + column;
}
