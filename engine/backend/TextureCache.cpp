#include "engine/backend/TextureCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <regex>
#include <vector>

#include "engine/backend/SdlTexture.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

namespace engine::backend {
namespace {

constexpr char kMagic[4] = {'H', 'W', 'C', '1'};

float Attribute(const std::string& tag, const char* name) {
    std::regex re(std::string("\\s") + name + "\\s*=\\s*\"([0-9.]+)");
    std::smatch m;
    return std::regex_search(tag, m, re) ? std::stof(m[1].str()) : 0.f;
}

Vec2 SvgSize(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string head(4096, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<size_t>(in.gcount()));
    size_t at = head.find("<svg");
    if (at == std::string::npos) return {};
    std::string tag = head.substr(at, head.find('>', at) - at);
    Vec2 size{Attribute(tag, "width"), Attribute(tag, "height")};
    if (size.x > 0 && size.y > 0) return size;
    std::smatch m;
    std::regex viewBox("viewBox\\s*=\\s*\"\\s*[-0-9.]+[\\s,]+[-0-9.]+[\\s,]+([0-9.]+)[\\s,]+([0-9.]+)");
    if (std::regex_search(tag, m, viewBox)) return {std::stof(m[1].str()), std::stof(m[2].str())};
    return {};
}

SDL_Surface* NewSurface(int w, int h) { return SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888); }

// Every cached picture is ARGB8888, the layout the coverage of its alpha is read from.
SDL_Surface* ToArgb(SDL_Surface* s) {
    if (!s || s->format->format == SDL_PIXELFORMAT_ARGB8888) return s;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    return argb;
}

// Use times are set from the clock rather than left to the file system, whose stamps move in ticks:
// two pictures cached in one tick would tie for the oldest.
void StampUsed(const std::filesystem::path& file) {
    std::error_code ec;
    std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now(), ec);
}

bool IsCacheFile(const std::filesystem::directory_entry& entry) {
    std::error_code ec;
    return entry.path().extension() == ".px" && entry.is_regular_file(ec);
}

std::filesystem::path FileOf(const std::string& path) { return Resources::Find(path, {".svg", ".png"}); }

// A rain streak: a line `thickness` pixels wide from the top of the picture to its bottom, reaching
// `across` pixels to the right (to the left when negative) over `down` pixels, with a soft edge of a
// pixel. The line is centred in its picture, so a drop is drawn as an unrotated quad at 1:1 around
// the middle of its streak.
SDL_Surface* Streak(float across, float down, float thickness) {
    const float pad = thickness * 0.5f + 1;
    const int w = static_cast<int>(std::ceil(std::abs(across) + 2 * pad)), h = static_cast<int>(std::ceil(down + 2 * pad));
    if (w > 256 || h > 256) return nullptr;
    SDL_Surface* s = NewSurface(w, h);
    if (!s) return nullptr;
    const float marginX = (static_cast<float>(w) - std::abs(across)) / 2, marginY = (static_cast<float>(h) - down) / 2;
    const float ax = across < 0 ? marginX - across : marginX, ay = marginY, bx = ax + across, by = ay + down;
    const float lengthSq = std::max(1e-6f, across * across + down * down);
    auto* px = static_cast<Uint32*>(s->pixels);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const float cx = static_cast<float>(x) + 0.5f, cy = static_cast<float>(y) + 0.5f;
            const float t = std::clamp(((cx - ax) * across + (cy - ay) * down) / lengthSq, 0.f, 1.f);
            const float d = std::hypot(cx - (ax + t * (bx - ax)), cy - (ay + t * (by - ay)));
            const float a = std::clamp(thickness * 0.5f + 0.5f - d, 0.f, 1.f);
            px[y * (s->pitch / 4) + x] = (static_cast<Uint32>(a * 255.f + 0.5f) << 24) | 0xFFFFFF;
        }
    }
    return s;
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, std::filesystem::path diskFolder)
    : maker_(renderer), atlas_(renderer), diskFolder_(std::move(diskFolder)) {
    if (!diskFolder_.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(diskFolder_, ec);
        if (ec) diskFolder_.clear();
    }
    CountDisk();
    if (diskBytes_ > diskLimit_) EvictOldest();
}

void TextureCache::SetDiskLimit(std::uintmax_t bytes) {
    diskLimit_ = bytes;
    if (diskBytes_ > diskLimit_) EvictOldest();
}

void TextureCache::CountDisk() {
    diskBytes_ = 0;
    if (diskFolder_.empty()) return;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(diskFolder_, ec)) {
        std::error_code sizeError;
        if (!IsCacheFile(entry)) continue;
        if (auto bytes = entry.file_size(sizeError); !sizeError) diskBytes_ += bytes;
    }
}

void TextureCache::EvictOldest() {
    struct Entry {
        std::filesystem::file_time_type used;
        std::filesystem::path file;
        std::uintmax_t bytes;
    };
    std::vector<Entry> entries;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(diskFolder_, ec)) {
        std::error_code timeError, sizeError;
        if (!IsCacheFile(entry)) continue;
        Entry e{entry.last_write_time(timeError), entry.path(), entry.file_size(sizeError)};
        if (!timeError && !sizeError) entries.push_back(e);
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.used < b.used; });
    diskBytes_ = 0;
    for (const Entry& e : entries) diskBytes_ += e.bytes;
    // Down to three quarters, so the next few writes do not each walk the folder again.
    for (const Entry& e : entries) {
        if (diskBytes_ <= diskLimit_ / 4 * 3) break;
        std::error_code removeError;
        if (std::filesystem::remove(e.file, removeError)) diskBytes_ -= e.bytes;
    }
}

Vec2 TextureCache::NativeSize(const std::string& resourcePath) {
    if (auto it = sizes_.find(resourcePath); it != sizes_.end()) return it->second;
    Vec2 size;
    if (resourcePath.rfind("builtin:", 0) == 0) {
        size = {64, 64};
    } else if (auto file = FileOf(resourcePath); !file.empty()) {
        if (file.extension() == ".svg") {
            size = SvgSize(file);
        } else if (SDL_Surface* s = IMG_Load(file.string().c_str())) {
            size = {static_cast<float>(s->w), static_cast<float>(s->h)};
            SDL_FreeSurface(s);
        }
    }
    sizes_[resourcePath] = size;
    return size;
}

TexturePtr TextureCache::Get(const std::string& resourcePath, int width, int height) {
    bool builtin = resourcePath.rfind("builtin:", 0) == 0;
    std::filesystem::path file = builtin ? std::filesystem::path() : FileOf(resourcePath);
    bool svg = file.extension() == ".svg";
    if (!svg) width = height = 0;  // rasters and builtins are drawn scaled from their own size
    if (svg && (width <= 0 || height <= 0)) {
        Vec2 n = NativeSize(resourcePath);
        width = static_cast<int>(std::ceil(n.x));
        height = static_cast<int>(std::ceil(n.y));
    }
    std::string key = resourcePath + "@" + std::to_string(width) + "x" + std::to_string(height);
    if (auto it = textures_.find(key); it != textures_.end()) {
        ++stats_.memoryHits;
        return it->second;
    }
    if (!builtin && file.empty()) {
        ++stats_.failures;
        Log::Fault("Missing picture: " + resourcePath);
        textures_[key] = nullptr;
        return nullptr;
    }
    SDL_Surface* surface = nullptr;
    if (builtin) {
        surface = Builtin(resourcePath.substr(8));
    } else if (svg) {
        std::error_code ec;
        auto stamp = std::filesystem::last_write_time(file, ec).time_since_epoch().count();
        std::string diskKey = key + "@" + std::to_string(stamp) + "@" + std::to_string(std::filesystem::file_size(file, ec));
        surface = ReadDisk(diskKey);
        if (surface) {
            ++stats_.diskHits;
        } else if ((surface = Rasterise(file, width, height))) {
            ++stats_.rasterised;
            WriteDisk(diskKey, surface);
        }
    } else {
        surface = ToArgb(IMG_Load(file.string().c_str()));
    }
    if (!surface) {
        ++stats_.failures;
        Log::Fault("Unreadable picture: " + resourcePath + " (" + SDL_GetError() + ")");
        textures_[key] = nullptr;
        return nullptr;
    }
    TexturePtr out = atlas_.Place(surface);
    if (!out) out = OwnTexture(surface);
    if (out)
        out->SetCoverage(std::make_unique<AlphaCoverage>(surface->w, surface->h, static_cast<const uint32_t*>(surface->pixels),
                                                         surface->pitch / 4));
    SDL_FreeSurface(surface);
    textures_[key] = out;
    return out;
}

TexturePtr TextureCache::OwnTexture(SDL_Surface* surface) {
    SDL_Texture* tex = maker_.FromSurface(surface);
    if (!tex) return nullptr;
    return std::make_shared<SdlTexture>(tex, surface->w, surface->h);
}

SDL_Surface* TextureCache::Rasterise(const std::filesystem::path& file, int width, int height) {
    SDL_RWops* rw = SDL_RWFromFile(file.string().c_str(), "rb");
    if (!rw) return nullptr;
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, width, height);
    SDL_RWclose(rw);
    return ToArgb(s);
}

SDL_Surface* TextureCache::Builtin(const std::string& name) {
    int across = 0, down = 0, thickness = 0;
    char end = 0;
    if (std::sscanf(name.c_str(), "streak:%d:%d:%d%c", &across, &down, &thickness, &end) == 3 && down > 0 && thickness > 0)
        return Streak(static_cast<float>(across) / 10, static_cast<float>(down) / 10, static_cast<float>(thickness) / 10);
    const int n = 64;
    SDL_Surface* s = NewSurface(n, n);
    if (!s) return nullptr;
    auto* px = static_cast<Uint32*>(s->pixels);
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
            float r = std::sqrt(dx * dx + dy * dy);
            float a = 1;
            if (name == "glow") a = r >= 1 ? 0 : (1 - r) * (1 - r);
            else if (name == "ring") a = std::max(0.f, 1 - std::abs(r - 0.85f) / 0.12f);
            else if (name == "disc") a = std::clamp((1 - r) * n * 0.5f, 0.f, 1.f);
            auto alpha = static_cast<Uint32>(std::clamp(a, 0.f, 1.f) * 255.f + 0.5f);
            px[y * (s->pitch / 4) + x] = (alpha << 24) | 0xFFFFFF;
        }
    }
    return s;
}

std::filesystem::path TextureCache::DiskFile(const std::string& key) const {
    char name[32];
    std::snprintf(name, sizeof name, "%016zx.px", std::hash<std::string>{}(key));
    return diskFolder_ / name;
}

SDL_Surface* TextureCache::ReadDisk(const std::string& key) {
    if (diskFolder_.empty()) return nullptr;
    std::ifstream in(DiskFile(key), std::ios::binary);
    if (!in) return nullptr;
    char magic[4];
    uint32_t w = 0, h = 0, keyLen = 0;
    in.read(magic, 4);
    in.read(reinterpret_cast<char*>(&w), 4);
    in.read(reinterpret_cast<char*>(&h), 4);
    in.read(reinterpret_cast<char*>(&keyLen), 4);
    if (!in || std::memcmp(magic, kMagic, 4) != 0 || keyLen != key.size() || w == 0 || h == 0 || w > 16384 || h > 16384)
        return nullptr;
    std::string stored(keyLen, '\0');
    in.read(stored.data(), keyLen);
    if (stored != key) return nullptr;  // a hash collision or a stale entry
    SDL_Surface* s = NewSurface(static_cast<int>(w), static_cast<int>(h));
    if (!s) return nullptr;
    for (uint32_t y = 0; y < h && in; ++y)
        in.read(static_cast<char*>(s->pixels) + y * s->pitch, static_cast<std::streamsize>(w * 4));
    if (!in) {
        SDL_FreeSurface(s);
        return nullptr;
    }
    StampUsed(DiskFile(key));
    return s;
}

void TextureCache::WriteDisk(const std::string& key, SDL_Surface* s) {
    if (diskFolder_.empty()) return;
    // Written to a side file and renamed, so a crash never leaves half a picture under the real name.
    std::filesystem::path file = DiskFile(key);
    std::filesystem::path temp = file;
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return;
        uint32_t w = static_cast<uint32_t>(s->w), h = static_cast<uint32_t>(s->h), keyLen = static_cast<uint32_t>(key.size());
        out.write(kMagic, 4);
        out.write(reinterpret_cast<const char*>(&w), 4);
        out.write(reinterpret_cast<const char*>(&h), 4);
        out.write(reinterpret_cast<const char*>(&keyLen), 4);
        out.write(key.data(), keyLen);
        for (int y = 0; y < s->h; ++y)
            out.write(static_cast<const char*>(s->pixels) + y * s->pitch, static_cast<std::streamsize>(w * 4));
        if (!out) return;
    }
    std::error_code ec;
    std::filesystem::rename(temp, file, ec);
    if (ec) return;
    StampUsed(file);
    if (auto bytes = std::filesystem::file_size(file, ec); !ec) diskBytes_ += bytes;
    if (diskBytes_ > diskLimit_) EvictOldest();
}

void TextureCache::Trim() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second && it->second.use_count() == 1) it = textures_.erase(it);
        else ++it;
    }
    atlas_.DropUnused();
}

void TextureCache::ClearMemory() {
    textures_.clear();
    atlas_.DropUnused();
}

}  // namespace engine::backend
