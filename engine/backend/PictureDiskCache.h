#pragma once
#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <string>

namespace engine::backend {

// Rasterised pictures kept on disk between runs, one file each, named after a hash of the picture's
// key and holding the key itself, so a collision or a stale entry reads as no entry. Reads and writes
// may happen on any thread; the byte count, the limit and the eviction belong to the owner's.
// The folder is bounded: when a write takes it past its limit, the pictures least recently used go
// until three quarters are left.
class PictureDiskCache {
public:
    static constexpr std::uintmax_t kDefaultLimit = std::uintmax_t{256} << 20;

    // `folder` empty, or one that cannot be made: nothing is kept. A folder already over the limit is
    // trimmed at once.
    explicit PictureDiskCache(std::filesystem::path folder);

    const std::filesystem::path& folder() const { return folder_; }
    // The picture kept under `key` as a new ARGB surface (caller frees); null when there is none.
    SDL_Surface* Read(const std::string& key) const;
    // Bytes written; 0 when the folder refused it.
    std::uintmax_t Write(const std::string& key, SDL_Surface* surface) const;
    // Counts what a Write put in the folder, trimming it when that takes it past the limit.
    void Added(std::uintmax_t bytes);
    // A lower limit trims the folder at once.
    void SetLimit(std::uintmax_t bytes);
    std::uintmax_t bytes() const { return bytes_; }

private:
    std::filesystem::path File(const std::string& key) const;
    void Count();
    void EvictOldest();

    std::filesystem::path folder_;
    std::uintmax_t limit_ = kDefaultLimit;
    std::uintmax_t bytes_ = 0;
};

}  // namespace engine::backend
