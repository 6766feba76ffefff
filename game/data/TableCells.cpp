/*
 * Turns table cells into text, integers and lists, throwing a DataError for what cannot be read.
 * Text first makes sure the column exists, and Int builds on it. The list readers take a cell
 * already fetched, with a description of its place for the message, split it at semicolons and
 * parse each part strictly. One bad part rejects the whole list.
 */
#include "game/data/TableCells.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "game/data/DataError.h"

namespace {

// Starts with one part, so the result is never empty: "" gives one empty part, and "3;" gives "3"
// and "".
std::vector<std::string> SplitKeepingEmpty(const std::string& cell) {
    std::vector<std::string> parts(1);
    for (char c : cell) {
        if (c == ';') parts.emplace_back();
        else parts.back() += c;
    }
    return parts;
}

bool ParseInt(const std::string& text, int& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    errno = 0;
    // strtol skips leading blanks but stops at trailing ones, so " 5" passes while "5 " and "5x"
    // fail on *end. errno is cleared first because a successful call leaves an old error in place.
    long v = std::strtol(text.c_str(), &end, 10);
    // The explicit range matters where long is wider than int: 3000000000 would parse without an
    // error and then change value in the cast.
    if (errno != 0 || *end != '\0' || v < INT32_MIN || v > INT32_MAX) return false;
    out = static_cast<int>(v);
    return true;
}

bool ParseNumber(const std::string& text, float& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    errno = 0;
    // strtod also reads "nan" and "inf". The negated comparison below refuses both, as a
    // comparison with NaN is false; "1e39" fits a double but is refused too, being larger than a
    // float holds.
    double v = std::strtod(text.c_str(), &end);
    // Beyond a float's range the cast would give infinity without a word.
    if (errno != 0 || *end != '\0' || !(std::abs(v) <= std::numeric_limits<float>::max())) return false;
    out = static_cast<float>(v);
    return true;
}

}  // namespace

std::string TableCells::Where(const engine::CsvTable& t, size_t row, const std::string& column) {
    return t.fileName() + ": line " + std::to_string(t.LineOf(row)) + ", column " + column;
}

const std::string& TableCells::Text(const engine::CsvTable& t, size_t row, const std::string& column) {
    // A missing column is a fault of the whole table, so the message names no line.
    if (t.Column(column) < 0) throw DataError(t.fileName() + ": missing column '" + column + "'");
    return t.Cell(row, column);
}

int TableCells::Int(const engine::CsvTable& t, size_t row, const std::string& column) {
    int v = 0;
    if (!ParseInt(Text(t, row, column), v))
        throw DataError(Where(t, row, column) + ": '" + t.Cell(row, column) + "' is not an integer");
    return v;
}

std::vector<int> TableCells::IdList(const std::string& cell, const std::string& where) {
    std::vector<int> out;
    for (const std::string& part : SplitKeepingEmpty(cell)) {
        int v = 0;
        if (!ParseInt(part, v)) throw DataError(where + ": '" + cell + "' has a part that is not an integer");
        out.push_back(v);
    }
    return out;
}

std::vector<float> TableCells::NumberList(const std::string& cell, const std::string& where) {
    std::vector<float> out;
    for (const std::string& part : SplitKeepingEmpty(cell)) {
        float v = 0;
        if (!ParseNumber(part, v)) throw DataError(where + ": '" + cell + "' has a part that is not a number");
        out.push_back(v);
    }
    return out;
}
