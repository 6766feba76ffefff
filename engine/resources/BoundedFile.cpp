/*
 * Reads a whole file into memory up to a size limit. Failures return an empty string, as an empty
 * file does, so only `error` tells them apart.
 */
#include "engine/resources/BoundedFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>

namespace engine {

std::string BoundedFile::Read(const std::filesystem::path& file, std::string& error) {
    error.clear();
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = std::string("cannot open the file (") + std::strerror(errno) + ")";
        return "";
    }
    std::string text;
    char chunk[1 << 16];
    // The last, short chunk makes read fail, yet gcount still reports its bytes.
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        text.append(chunk, static_cast<std::size_t>(in.gcount()));
        // Checking after every chunk stops an endless source.
        if (text.size() > kMaxBytes) {
            error = "larger than " + std::to_string(kMaxBytes >> 20) + " MB: is it a device or a pipe?";
            return "";
        }
    }
    if (in.bad()) {
        error = std::string("the file could not be read (") + std::strerror(errno) + ")";
        return "";
    }
    return text;
}

}  // namespace engine
