#pragma once
#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include "engine/backend/TextureAtlas.h"
#include "engine/backend/TextureMaker.h"
#include "engine/math/Vec2.h"
#include "engine/render/Texture.h"

namespace engine::backend {

// Pictures by resource path, rasterised once per size. SVGs are rasterised by SDL_image at the size
// asked for and the pixels kept in memory and in a disk cache (keyed by path, size and the file's
// modification time), so a warm start rasterises nothing. PNGs load at their own size.
// "builtin:white", "builtin:glow", "builtin:ring" and "builtin:disc" are small generated pictures for
// effects; "builtin:streak:ACROSS:DOWN:THICK" is a rain streak, its sizes in tenths of a pixel.
// Small pictures share atlas pages; large ones get a texture each. The disk cache is bounded: when a
// write takes it past its limit, the pictures least recently used go until three quarters are left.
class TextureCache {
public:
    struct Stats {
        int rasterised = 0;   // SVG rasterisations (the slow path)
        int diskHits = 0;     // pixels read back from the disk cache
        int memoryHits = 0;
        int failures = 0;
    };

    static constexpr std::uintmax_t kDefaultDiskLimit = std::uintmax_t{256} << 20;

    // `diskFolder` empty: memory only. A folder already over the limit is trimmed at once.
    TextureCache(SDL_Renderer* renderer, std::filesystem::path diskFolder);

    TexturePtr Get(const std::string& resourcePath, int width, int height);
    Vec2 NativeSize(const std::string& resourcePath);
    // Forgets textures nobody holds (after a resolution change).
    void Trim();
    void ClearMemory();
    const Stats& stats() const { return stats_; }
    const std::filesystem::path& diskFolder() const { return diskFolder_; }
    // Bytes of pictures in the disk folder; a lower limit trims it at once.
    void SetDiskLimit(std::uintmax_t bytes);
    std::uintmax_t diskBytes() const { return diskBytes_; }

private:
    TexturePtr OwnTexture(SDL_Surface* surface);
    SDL_Surface* Rasterise(const std::filesystem::path& file, int width, int height);
    SDL_Surface* Builtin(const std::string& name);
    SDL_Surface* ReadDisk(const std::string& key);
    void WriteDisk(const std::string& key, SDL_Surface* surface);
    std::filesystem::path DiskFile(const std::string& key) const;
    void CountDisk();
    void EvictOldest();

    TextureMaker maker_;
    TextureAtlas atlas_;
    std::filesystem::path diskFolder_;
    std::map<std::string, TexturePtr> textures_;
    std::map<std::string, Vec2> sizes_;
    Stats stats_;
    std::uintmax_t diskLimit_ = kDefaultDiskLimit;
    std::uintmax_t diskBytes_ = 0;
};

}  // namespace engine::backend
