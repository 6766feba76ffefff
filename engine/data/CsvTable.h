#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// A UTF-8 CSV file read whole: a header row of column names, then data rows. Quoted cells may hold
// commas, doubled quotes and line breaks. Throws SceneError naming the file and line when it is malformed.
class CsvTable {
public:
    static CsvTable Read(const std::filesystem::path& file);
    static CsvTable Parse(const std::string& text, const std::string& fileName);

    const std::string& fileName() const { return fileName_; }
    size_t rowCount() const { return rows_.size(); }
    // Index of a column, or -1.
    int Column(const std::string& name) const;
    // Throws SceneError when the column is missing.
    const std::string& Cell(size_t row, const std::string& column) const;
    // 1-based line in the file where a data row starts, for messages.
    int LineOf(size_t row) const { return lines_.at(row); }

private:
    std::string fileName_;
    std::vector<std::string> header_;
    std::vector<std::vector<std::string>> rows_;
    std::vector<int> lines_;
};

}  // namespace engine
