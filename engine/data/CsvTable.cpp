/*
 * Turns CSV text into a header and rows of string cells. Read loads the file and hands the text to
 * Parse, which pulls one record at a time from a Reader that tracks position and line number. Each
 * stored row has as many cells as the header, so a column index found in the header is valid in
 * the rows too.
 */
#include "engine/data/CsvTable.h"

#include "engine/resources/BoundedFile.h"
#include "engine/resources/SceneError.h"

namespace engine {
namespace {

// Splits the text into records of cells, remembering the line each record starts on.
struct Reader {
    const std::string& text;
    const std::string& file;
    size_t pos = 0;
    int line = 1;

    bool AtEnd() const { return pos >= text.size(); }

    // Consumes one record and its line break. Carriage returns outside quotes are dropped, so both
    // line ending styles work, and the last record may end without a break. The result holds at
    // least one cell.
    std::vector<std::string> Record(int& startLine) {
        startLine = line;
        std::vector<std::string> cells(1);
        bool quoted = false;
        while (pos < text.size()) {
            char c = text[pos++];
            if (quoted) {
                // A doubled quote must be tested before the closing one: inside quotes, a""b
                // yields a"b and the cell stays open.
                if (c == '"' && pos < text.size() && text[pos] == '"') {
                    cells.back() += '"';
                    ++pos;
                } else if (c == '"') {
                    quoted = false;
                } else {
                    // Line breaks inside a cell count too, or the line numbers of later records
                    // would be too low.
                    if (c == '\n') ++line;
                    cells.back() += c;
                }
                continue;
            }
            // A quote opens a quoted cell only while the cell is empty; later on, as in 5"x, it is
            // an ordinary character.
            if (c == '"' && cells.back().empty()) quoted = true;
            else if (c == ',') cells.emplace_back();
            else if (c == '\r') continue;
            else if (c == '\n') {
                ++line;
                return cells;
            } else cells.back() += c;
        }
        if (quoted) throw SceneError(file, "line " + std::to_string(startLine), "a quoted cell is never closed");
        return cells;
    }
};

// An empty line reads as one empty cell, while a lone comma gives two and is not blank.
bool Blank(const std::vector<std::string>& cells) { return cells.size() == 1 && cells[0].empty(); }

}  // namespace

CsvTable CsvTable::Read(const std::filesystem::path& file) {
    std::string error;
    std::string text = BoundedFile::Read(file, error);
    if (!error.empty()) throw SceneError(file.string(), "", "cannot read the table: " + error);
    return Parse(text, file.string());
}

CsvTable CsvTable::Parse(const std::string& source, const std::string& fileName) {
    // A byte-order mark from a spreadsheet export is not part of the first column's name.
    const std::string text = source.rfind("\xEF\xBB\xBF", 0) == 0 ? source.substr(3) : source;
    CsvTable table;
    table.fileName_ = fileName;
    // The reader keeps references, so the text must be a local that outlives it.
    Reader reader{text, fileName};
    int line = 0;
    table.header_ = reader.Record(line);
    if (Blank(table.header_)) throw SceneError(fileName, "line 1", "the header row is empty");
    while (!reader.AtEnd()) {
        auto cells = reader.Record(line);
        if (Blank(cells)) continue;
        if (cells.size() != table.header_.size())
            throw SceneError(
                fileName, "line " + std::to_string(line),
                "expected " + std::to_string(table.header_.size()) + " cells, found " + std::to_string(cells.size()));
        table.rows_.push_back(std::move(cells));
        // Pushed together with the row, so one index serves both lists.
        table.lines_.push_back(line);
    }
    return table;
}

int CsvTable::Column(const std::string& name) const {
    for (size_t i = 0; i < header_.size(); ++i)
        if (header_[i] == name) return static_cast<int>(i);
    return -1;
}

const std::string& CsvTable::Cell(size_t row, const std::string& column) const {
    int c = Column(column);
    if (c < 0) throw SceneError(fileName_, "header", "missing column '" + column + "'");
    // A row out of range throws std::out_of_range, not SceneError.
    return rows_.at(row)[static_cast<size_t>(c)];
}

}  // namespace engine
