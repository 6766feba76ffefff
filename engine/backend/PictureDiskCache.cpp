/*
 * Stores pictures as files in a folder and keeps the folder within a byte limit. Read and Write
 * touch only files and leave bytes_ alone, so the result of a Write has to be handed to Added
 * before it counts towards the limit. Both stamp the file they used with the current time, and
 * EvictOldest deletes by that stamp. An empty folder_ means nothing is kept.
 */
#include "engine/backend/PictureDiskCache.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <thread>
#include <vector>

namespace engine::backend {
namespace {

// Opens each file Write makes, and Read refuses a file that starts otherwise. A change to the
// layout needs a new value here, so that older files read as absent.
constexpr char kMagic[4] = {'H', 'W', 'C', '2'};

// Use times are set from the clock rather than left to the file system, whose stamps move in ticks:
// two pictures cached in one tick would tie for the oldest.
void StampUsed(const std::filesystem::path& file) {
    // Errors are dropped: a failed stamp only makes the picture look older to the eviction.
    std::error_code ec;
    std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now(), ec);
}

// Side files end in .tmp, so they are neither counted nor deleted while a writer is still filling
// them.
bool IsCacheFile(const std::filesystem::directory_entry& entry) {
    std::error_code ec;
    return entry.path().extension() == ".px" && entry.is_regular_file(ec);
}

}  // namespace

PictureDiskCache::PictureDiskCache(std::filesystem::path folder) : folder_(std::move(folder)) {
    if (!folder_.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(folder_, ec);
        // Clearing the path turns later reads and writes into no-ops.
        if (ec) folder_.clear();
    }
    Count();
    if (bytes_ > limit_) EvictOldest();
}

// Zero stands for a failed Write and triggers no trimming. Replacing an existing file adds its
// size again, so bytes_ can run above the true total until the folder is next walked.
void PictureDiskCache::Added(std::uintmax_t bytes) {
    bytes_ += bytes;
    if (bytes > 0 && bytes_ > limit_) EvictOldest();
}

void PictureDiskCache::SetLimit(std::uintmax_t bytes) {
    limit_ = bytes;
    if (bytes_ > limit_) EvictOldest();
}

void PictureDiskCache::Count() {
    bytes_ = 0;
    if (folder_.empty()) return;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder_, ec)) {
        std::error_code sizeError;
        if (!IsCacheFile(entry)) continue;
        if (auto bytes = entry.file_size(sizeError); !sizeError) bytes_ += bytes;
    }
}

// Rebuilds bytes_ from the folder itself, then deletes from the least recently used on. Files
// whose time or size cannot be read are left alone and uncounted.
void PictureDiskCache::EvictOldest() {
    struct Entry {
        std::filesystem::file_time_type used;
        std::filesystem::path file;
        std::uintmax_t bytes;
    };
    std::vector<Entry> entries;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder_, ec)) {
        std::error_code timeError, sizeError;
        if (!IsCacheFile(entry)) continue;
        Entry e{entry.last_write_time(timeError), entry.path(), entry.file_size(sizeError)};
        if (!timeError && !sizeError) entries.push_back(e);
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.used < b.used; });
    bytes_ = 0;
    for (const Entry& e : entries) bytes_ += e.bytes;
    // Down to three quarters, so the next few writes do not each walk the folder again.
    for (const Entry& e : entries) {
        // Dividing first keeps a very large limit from overflowing. A limit of 256 MiB trims to
        // 192 MiB or less.
        if (bytes_ <= limit_ / 4 * 3) break;
        std::error_code removeError;
        // A file that could not be removed stays in the count, and the next oldest is tried.
        if (std::filesystem::remove(e.file, removeError)) bytes_ -= e.bytes;
    }
}

// Sixteen hex digits, the extension and the terminator fit well within the buffer. The standard
// does not promise equal std::hash values between runs; a different one merely misses, because
// Read compares the stored key.
std::filesystem::path PictureDiskCache::File(const std::string& key) const {
    char name[32];
    std::snprintf(name, sizeof name, "%016zx.px", std::hash<std::string>{}(key));
    return folder_ / name;
}

SDL_Surface* PictureDiskCache::Read(const std::string& key) const {
    if (folder_.empty()) return nullptr;
    std::ifstream in(File(key), std::ios::binary);
    if (!in) return nullptr;
    char magic[4];
    uint32_t w = 0, h = 0, keyLen = 0;
    in.read(magic, 4);
    in.read(reinterpret_cast<char*>(&w), 4);
    in.read(reinterpret_cast<char*>(&h), 4);
    in.read(reinterpret_cast<char*>(&keyLen), 4);
    // Sizes are checked before anything is allocated from them, so a damaged header cannot ask for
    // a huge string or surface. A picture over 16384 on a side reads as absent.
    if (!in || std::memcmp(magic, kMagic, 4) != 0 || keyLen != key.size() || w == 0 || h == 0 || w > 16384 || h > 16384)
        return nullptr;
    std::string stored(keyLen, '\0');
    in.read(stored.data(), keyLen);
    if (stored != key) return nullptr;  // a hash collision or a stale entry
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(w), static_cast<int>(h), 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    // Rows lie in the file without padding, while the surface's pitch may be wider than w * 4, so
    // they are read one at a time.
    for (uint32_t y = 0; y < h && in; ++y)
        in.read(static_cast<char*>(s->pixels) + y * s->pitch, static_cast<std::streamsize>(w * 4));
    // The file ended early; the half-filled surface is freed here, as the caller gets only null.
    if (!in) {
        SDL_FreeSurface(s);
        return nullptr;
    }
    StampUsed(File(key));
    return s;
}

// Pixels are written raw at four bytes each, and Read returns them as ARGB8888, so the surface
// must already be in that format. The header's numbers are in the machine's own byte order.
std::uintmax_t PictureDiskCache::Write(const std::string& key, SDL_Surface* s) const {
    if (folder_.empty()) return 0;
    // Written to a side file and renamed, so a crash never leaves half a picture under the real name.
    // The side file is the writer's own: two workers may make the same picture under two names.
    std::filesystem::path file = File(key);
    std::filesystem::path temp = file;
    temp += "." + std::to_string(std::hash<std::thread::id>{}(std::this_thread::get_id())) + ".tmp";
    {
        // The stream lives in its own block so that it is flushed and closed before the rename.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return 0;
        uint32_t w = static_cast<uint32_t>(s->w), h = static_cast<uint32_t>(s->h),
                 keyLen = static_cast<uint32_t>(key.size());
        out.write(kMagic, 4);
        out.write(reinterpret_cast<const char*>(&w), 4);
        out.write(reinterpret_cast<const char*>(&h), 4);
        out.write(reinterpret_cast<const char*>(&keyLen), 4);
        out.write(key.data(), keyLen);
        for (int y = 0; y < s->h; ++y)
            out.write(static_cast<const char*>(s->pixels) + y * s->pitch, static_cast<std::streamsize>(w * 4));
        if (!out) return 0;
    }
    std::error_code ec;
    std::filesystem::rename(temp, file, ec);
    if (ec) return 0;
    StampUsed(file);
    // Taken from the disk, header and key included, to agree with what Count adds up.
    auto bytes = std::filesystem::file_size(file, ec);
    return ec ? 0 : bytes;
}

}  // namespace engine::backend
