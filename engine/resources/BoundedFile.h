#pragma once
#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

// Reads a whole file that the game expects to be small (scenes, tables, saves, input scripts).
// A device or pipe given in place of a file (/dev/zero, /dev/full) would otherwise be read until
// memory runs out; past the limit the read stops with a clear reason.
class BoundedFile {
public:
    static constexpr std::size_t kMaxBytes = std::size_t{64} << 20;

    // The file's bytes; on failure an empty string and `error` says why ("cannot open the file",
    // "larger than 64 MB: …").
    static std::string Read(const std::filesystem::path& file, std::string& error);
};

}  // namespace engine
