#include "engine/backend/TextureCache.h"

#include <SDL_image.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <regex>
#include <vector>

#include "engine/backend/PictureTrim.h"
#include "engine/backend/SdlTexture.h"
#include "engine/backend/SmoothPicture.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

namespace engine::backend {
namespace {

constexpr Uint64 kRecentTicks = 1000;  // a texture used this recently is never let go for the budget
// A picture made ahead and not asked for this long is let go (its sprite went out of reach again).
constexpr Uint64 kReadyTicks = 5000;
// What placing pictures between frames may take before the rest wait for the next.
constexpr double kBetweenFramesSeconds = 0.001;
// Large pictures made ahead whose textures are made before they show (each as large as the picture).
constexpr int kBegunAhead = 3;
// A picture of this many texels or fewer keeps apart from pages with a quarter of a page free.
constexpr int kApartTexels = 128 * 128;
constexpr long kApartWhenFree = long{TextureAtlas::kPageSize} * TextureAtlas::kPageSize / 4;

// Compiled once: a scene asks the size of every picture it shows, and a compile costs more than the
// read.
const std::regex& AttributePattern(const std::string& name) {
    static const std::regex width("\\swidth\\s*=\\s*\"([0-9.]+)"), height("\\sheight\\s*=\\s*\"([0-9.]+)");
    return name == "width" ? width : height;
}

float Attribute(const std::string& tag, const char* name) {
    std::smatch m;
    return std::regex_search(tag, m, AttributePattern(name)) ? std::stof(m[1].str()) : 0.f;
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
    static const std::regex viewBox("viewBox\\s*=\\s*\"\\s*[-0-9.]+[\\s,]+[-0-9.]+[\\s,]+([0-9.]+)[\\s,]+([0-9.]+)");
    if (std::regex_search(tag, m, viewBox)) return {std::stof(m[1].str()), std::stof(m[2].str())};
    return {};
}

SDL_Surface* NewSurface(int w, int h) { return SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888); }

// Red and blue trade places in the pixels themselves, and the surface is told its new layout (its
// blit map is still empty: nothing has been blitted from it). A rasterised SVG comes as ABGR8888, and
// a second full-size copy for the conversion was the largest block a cold start took (12 MB for a sky).
bool SwapToArgbInPlace(SDL_Surface* s) {
    SDL_PixelFormat* argb = SDL_AllocFormat(SDL_PIXELFORMAT_ARGB8888);
    if (!argb) return false;
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            const Uint32 p = row[x];
            row[x] = (p & 0xFF00FF00u) | ((p & 0xFFu) << 16) | ((p >> 16) & 0xFFu);
        }
    }
    SDL_FreeFormat(s->format);
    s->format = argb;
    return true;
}

// Every cached picture is ARGB8888, the layout the coverage of its alpha is read from.
SDL_Surface* ToArgb(SDL_Surface* s) {
    if (!s || s->format->format == SDL_PIXELFORMAT_ARGB8888) return s;
    if (s->format->format == SDL_PIXELFORMAT_ABGR8888 && !SDL_MUSTLOCK(s) && SwapToArgbInPlace(s)) return s;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    return argb;
}

std::filesystem::path FileOf(const std::string& path) { return Resources::Find(path, {".svg", ".png"}); }

// A rain streak: a line `thickness` pixels wide from the top of the picture to its bottom, reaching
// `across` pixels to the right (to the left when negative) over `down` pixels, with a soft edge of a
// pixel. The line is centred in its picture, so a drop is drawn as an unrotated quad at 1:1 around
// the middle of its streak.
SDL_Surface* Streak(float across, float down, float thickness) {
    const float pad = thickness * 0.5f + 1;
    const int w = static_cast<int>(std::ceil(std::abs(across) + 2 * pad)),
              h = static_cast<int>(std::ceil(down + 2 * pad));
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

// FNV-1a over the file's bytes: the same picture in two copies of the game, or before and after a
// touch that changed nothing, is one entry.
std::string ContentHash(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {};
    uint64_t h = 1469598103934665603ull;
    char buffer[16384];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        for (std::streamsize i = 0; i < in.gcount(); ++i) {
            h ^= static_cast<unsigned char>(buffer[i]);
            h *= 1099511628211ull;
        }
    }
    char text[24];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    return text;
}

// The SVG's text with its outer tag rewritten to show only `part` of the picture as it would be
// rasterised at `width` x `height`, at one texel a pixel.
std::string PartOfSvg(std::string text, int width, int height, const PictureSizing::Part& part) {
    const size_t at = text.find("<svg");
    if (at == std::string::npos) return {};
    const size_t end = text.find('>', at);
    if (end == std::string::npos) return {};
    std::string tag = text.substr(at, end - at);
    float vx = 0, vy = 0, vw = Attribute(tag, "width"), vh = Attribute(tag, "height");
    std::smatch m;
    static const std::regex viewBox(
        "viewBox\\s*=\\s*\"\\s*([-0-9.]+)[\\s,]+([-0-9.]+)[\\s,]+([0-9.]+)[\\s,]+([0-9.]+)\\s*\"");
    if (std::regex_search(tag, m, viewBox)) {
        vx = std::stof(m[1].str()), vy = std::stof(m[2].str()), vw = std::stof(m[3].str()), vh = std::stof(m[4].str());
    }
    if (vw <= 0 || vh <= 0) return {};
    for (const char* name : {"width", "height", "viewBox", "preserveAspectRatio"})
        tag = std::regex_replace(tag, std::regex(std::string("\\s") + name + "\\s*=\\s*\"[^\"]*\""), "");
    const float kx = vw / static_cast<float>(width), ky = vh / static_cast<float>(height);
    char outer[256];
    std::snprintf(outer, sizeof outer,
                  " width=\"%d\" height=\"%d\" viewBox=\"%g %g %g %g\" preserveAspectRatio=\"none\"", part.width,
                  part.height, vx + static_cast<float>(part.x) * kx, vy + static_cast<float>(part.y) * ky,
                  static_cast<float>(part.width) * kx, static_cast<float>(part.height) * ky);
    tag.insert(4, outer);
    return text.replace(at, end - at, tag);
}

// A picture with no visible texel (the clear middle of a frame blown up past the screen) is kept as
// one clear texel: drawn stretched it shows the same nothing.
SDL_Surface* EmptiedIfClear(SDL_Surface* s) {
    if (!s) return s;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = static_cast<const Uint32*>(s->pixels) + y * (s->pitch / 4);
        for (int x = 0; x < s->w; ++x)
            if (row[x] >> 24) return s;
    }
    SDL_FreeSurface(s);
    SDL_Surface* clear = NewSurface(1, 1);
    if (clear) *static_cast<Uint32*>(clear->pixels) = 0;
    return clear;
}

SDL_Surface* RasteriseText(const std::string& text, int width, int height) {
    SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    if (!rw) return nullptr;
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, width, height);
    SDL_RWclose(rw);
    return s;
}

// Any texel with alpha, in a 32-bit surface of any layout.
bool AnyVisible(const SDL_Surface* s) {
    const Uint32 alpha = s->format->Amask;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if (row[x] & alpha) return true;
    }
    return false;
}

// Parts this large are first rasterised a band of rows at a time, to find out whether any of it
// shows: the clear middle of a frame blown up past the screen (12 MB at 2304x1280) then never takes
// more than a band, where four workers making its sizes at once took 47 MB.
constexpr int kBandedBytes = 4 << 20;
constexpr int kBandRows = 128;

bool PartShowsNothing(const std::string& text, int width, int height, const PictureSizing::Part& part) {
    if (static_cast<long>(part.width) * part.height * 4 < kBandedBytes) return false;
    for (int y = 0; y < part.height; y += kBandRows) {
        const PictureSizing::Part band{part.x, part.y + y, part.width, std::min(kBandRows, part.height - y)};
        SDL_Surface* s = RasteriseText(PartOfSvg(text, width, height, band), band.width, band.height);
        const bool shows = !s || AnyVisible(s);
        SDL_FreeSurface(s);
        if (shows) return false;
    }
    return true;
}

SDL_Surface* RasteriseSvg(const std::filesystem::path& file, int width, int height, const PictureSizing::Part* part) {
    std::ifstream in(file, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (part && PartShowsNothing(text, width, height, *part)) {
        SDL_Surface* clear = NewSurface(1, 1);
        if (clear) *static_cast<Uint32*>(clear->pixels) = 0;
        return clear;
    }
    if (part) {
        text = PartOfSvg(std::move(text), width, height, *part);
        width = part->width;
        height = part->height;
    }
    if (text.empty()) return nullptr;
    return EmptiedIfClear(ToArgb(RasteriseText(text, width, height)));
}

double SecondsSince(Uint64 start) {
    return static_cast<double>(SDL_GetPerformanceCounter() - start) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

size_t BytesOf(const Texture& t) { return static_cast<size_t>(t.width()) * static_cast<size_t>(t.height()) * 4; }

std::unique_ptr<AlphaCoverage> CoverageOf(SDL_Surface* s) {
    return std::make_unique<AlphaCoverage>(s->w, s->h, static_cast<const uint32_t*>(s->pixels), s->pitch / 4);
}

// `inner` (fractions of `outer`'s own part) as fractions of the whole picture.
Rect Within(const Rect& outer, const Rect& inner) {
    return {{outer.min.x + inner.min.x * outer.size.x, outer.min.y + inner.min.y * outer.size.y},
            {inner.size.x * outer.size.x, inner.size.y * outer.size.y}};
}

// A key less its size and part, its trim mark kept: what the sizes of one picture share.
std::string Family(const std::string& key) {
    std::string path, base;
    const bool trimmed = PictureSizing::SplitTrimmedPath(key.substr(0, key.rfind('@')), path);
    PictureSizing::Part unused;
    PictureSizing::SplitPartPath(path, base, unused);
    return trimmed ? PictureSizing::TrimmedPath(base) : base;
}

// A picture's name in the cache at a size.
std::string SizedKey(const std::string& path, int width, int height) {
    return path + "@" + std::to_string(width) + "x" + std::to_string(height);
}

// What is kept of a picture asked for: its part when the part is cut at the size asked (`cropped`),
// else the whole, marked when it is cut to what shows.
std::string KeptPath(const std::string& path, const std::string& base, bool cropped, bool trims) {
    const std::string& kept = cropped ? path : base;
    return trims ? PictureSizing::TrimmedPath(kept) : kept;
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, std::filesystem::path diskFolder)
    : maker_(renderer),
      atlas_(renderer),
      disk_(diskFolder),
      start_(disk_.folder().empty() ? std::filesystem::path() : disk_.folder() / "start.list") {
#ifdef __GLIBC__
    // On OpenGL, pixels of a megabyte or more always get pages of their own, which go back to the
    // system when freed. glibc would otherwise raise that bar to the largest block freed so far, and
    // pictures made and let go again at new sizes would leave the heap as large as all of them (level
    // 3's walk: 241 MiB against 213). Not on the software renderer: it takes and frees screen-sized
    // buffers every frame, which would then cost a frame 15 ms more in fresh pages.
    if (maker_.opengl()) mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
    for (int i = 0; i < kWorkers; ++i) workers_.emplace_back([this] { Work(); });
    // Offscreen runs draw every frame from exactly what they asked for, so they stay repeatable.
    SetLoadAhead(renderer && SDL_RenderGetWindow(renderer));
}

TextureCache::~TextureCache() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& w : workers_) w.join();
    DropReady(0);
    for (auto& [key, job] : jobs_)
        if (job->surface) SDL_FreeSurface(job->surface);
    for (Move& m : moves_) SDL_FreeSurface(m.surface);
}

void TextureCache::SetLoadAhead(bool on) { loadAhead_ = on; }

// Only where a picture is filtered at the very place it is drawn: SDL's software renderer puts a copy
// at whole pixels, and a cut picture's place rounds otherwise than its whole frame's did.
bool TextureCache::Trims() const { return maker_.opengl(); }

// The last start's list is trusted once this start's first picture is the one it begins with: a
// list left by a start of another scene (or screen size) is never made at all.
void TextureCache::AskedFirst(const StartPictures::Ask& ask) {
    startChecked_ = true;
    const auto& last = start_.last();
    if (!loadAhead_ || last.empty() || !(last.front() == ask)) return;
    for (auto it = last.begin() + 1; it != last.end(); ++it) Prefetch(it->path, it->width, it->height);
}

void TextureCache::SetMemoryBudget(size_t bytes) {
    memoryBudget_ = bytes;
    Evict(memoryBudget_, false);
}

// Textures nobody else holds go, least recently used first, until the cache holds no more than
// `keep` bytes; with `spareRecent`, those used in the last second stay whatever the count.
void TextureCache::Evict(size_t keep, bool spareRecent) {
    if (memoryBytes_ <= keep) return;
    const Uint64 start = SDL_GetPerformanceCounter();
    const int before = stats_.released;
    std::vector<std::map<std::string, Slot>::iterator> idle;
    const Uint64 now = SDL_GetTicks64();
    for (auto it = textures_.begin(); it != textures_.end(); ++it) {
        const Slot& e = it->second;
        // A missing picture's empty slot stays, so its fault is told once.
        if (!e.texture || e.texture.use_count() > 1) continue;
        if (!spareRecent || e.used + kRecentTicks <= now) idle.push_back(it);
    }
    std::sort(idle.begin(), idle.end(), [](auto a, auto b) { return a->second.used < b->second.used; });
    for (auto it : idle) {
        if (memoryBytes_ <= keep) break;
        memoryBytes_ -= it->second.bytes;
        ++stats_.evicted;
        ++stats_.released;
        textures_.erase(it);
    }
    stats_.released += atlas_.DropUnused();
    if (stats_.released > before) {
        ReturnFreedPages();
        stats_.releaseSeconds += SecondsSince(start);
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

TexturePtr TextureCache::Cached(const std::string& key) {
    auto it = textures_.find(key);
    if (it == textures_.end()) return nullptr;
    ++stats_.memoryHits;
    it->second.used = SDL_GetTicks64();
    return it->second.texture;
}

TexturePtr TextureCache::Get(const std::string& resourcePath, int width, int height) {
    Collect();
    const Uint64 now = SDL_GetTicks64();
    // The cheap asks first: every frame fetches its effects' pictures again.
    std::string key = SizedKey(resourcePath, width, height);
    if (textures_.count(key)) return Cached(key);
    std::string path, base;
    const bool trims = PictureSizing::SplitTrimmedPath(resourcePath, path) && Trims();
    PictureSizing::Part part;
    const bool hasPart = PictureSizing::SplitPartPath(path, base, part);
    bool builtin = base.rfind("builtin:", 0) == 0;
    std::filesystem::path file = builtin ? std::filesystem::path() : FileOf(base);
    bool svg = file.extension() == ".svg";
    if (!svg) width = height = 0;  // rasters and builtins are drawn scaled from their own size
    if (svg && (width <= 0 || height <= 0)) {
        Vec2 n = NativeSize(base);
        width = static_cast<int>(std::ceil(n.x));
        height = static_cast<int>(std::ceil(n.y));
    }
    const bool cropped = svg && hasPart && part.x + part.width <= width && part.y + part.height <= height;
    const std::string asked = KeptPath(path, base, cropped, trims);
    key = SizedKey(asked, width, height);
    if (textures_.count(key)) return Cached(key);
    if (svg) {
        const StartPictures::Ask ask{asked, width, height};
        if (!startChecked_) AskedFirst(ask);
        start_.Note(ask.path, ask.width, ask.height);
    }
    if (auto it = ready_.find(key); it != ready_.end()) {
        const std::shared_ptr<Job> job = it->second;
        if (job->standIn) return job->standIn;  // it takes over between frames
        ready_.erase(it);
        return Place(*job);
    }
    if (!builtin && file.empty()) {
        ++stats_.failures;
        Log::Fault("Missing picture: " + base);
        textures_[key] = {nullptr, 0, now};
        return nullptr;
    }
    SDL_Surface* surface = nullptr;
    const Uint64 start = SDL_GetPerformanceCounter();
    if (builtin) {
        surface = Builtin(base.substr(8));
    } else if (svg) {
        if (TexturePtr made; loadAhead_ && FromWorkers(key, made)) return made;
        auto job = SvgJob(key, path, file, width, height, cropped ? &part : nullptr, trims);
        if (loadAhead_ && (job->standIn = StandIn(key))) {
            Queue(job);
            stats_.queueSeconds += SecondsSince(start);
            return job->standIn;
        }
        surface = MakeSvg(*job);
        Count(*job);
        contentKeys_.emplace(file.string(), job->contentKey);
    } else {
        surface = ToArgb(IMG_Load(file.string().c_str()));
    }
    ++stats_.made;
    stats_.madeSeconds += SecondsSince(start);
    if (!surface) {
        ++stats_.failures;
        Log::Fault("Unreadable picture: " + base + " (" + SDL_GetError() + ")");
        textures_[key] = {nullptr, 0, now};
        return nullptr;
    }
    Rect shows{{0, 0}, {1, 1}};
    if (cropped)
        shows = {{static_cast<float>(part.x) / static_cast<float>(width),
                  static_cast<float>(part.y) / static_cast<float>(height)},
                 {static_cast<float>(part.width) / static_cast<float>(width),
                  static_cast<float>(part.height) / static_cast<float>(height)}};
    Rect kept{{0, 0}, {1, 1}};
    if (trims && !builtin) surface = PictureTrim::Trimmed(surface, kept);
    return Keep(key, surface, CoverageOf(surface), Within(shows, kept));
}

// Asked for ahead and needed now: a copy the workers are making is waited for, not made twice; one
// being made to replace a stand-in is stood in for until it is ready.
bool TextureCache::FromWorkers(const std::string& key, TexturePtr& out) {
    std::shared_ptr<Job> pending;
    {
        std::unique_lock lock(mutex_);
        auto it = jobs_.find(key);
        if (it == jobs_.end()) return false;
        pending = it->second;
        if (pending->standIn) {
            out = pending->standIn;
            return true;
        }
        const Uint64 waitStart = SDL_GetPerformanceCounter();
        finished_.wait(lock, [&] { return pending->done; });
        ++stats_.waited;
        stats_.waitSeconds += SecondsSince(waitStart);
    }
    Collect();
    if (auto it = ready_.find(key); it != ready_.end()) {
        ready_.erase(it);
        out = Place(*pending);
    } else {
        out = Cached(key);  // it could not be made
    }
    return true;
}

// A picture the workers made, on its page (or texture) now that it is asked for.
TexturePtr TextureCache::Place(Job& job) {
    const float w = static_cast<float>(job.width), h = static_cast<float>(job.height);
    Rect shows{{0, 0}, {1, 1}};
    if (job.hasPart)
        shows = {{static_cast<float>(job.part.x) / w, static_cast<float>(job.part.y) / h},
                 {static_cast<float>(job.part.width) / w, static_cast<float>(job.part.height) / h}};
    TexturePtr out = Keep(job.key, job.surface, std::move(job.coverage), Within(shows, job.kept), &job);
    job.surface = nullptr;
    job.begun = nullptr;
    return out;
}

void TextureCache::Queue(std::shared_ptr<Job> job) {
    job->asked = asks_++;
    std::lock_guard lock(mutex_);
    jobs_[job->key] = job;
    queue_.push_back(std::move(job));
    wake_.notify_one();
}

TexturePtr TextureCache::Keep(const std::string& key, SDL_Surface* surface, std::unique_ptr<AlphaCoverage> coverage,
                              const Rect& part, const Job* steps) {
    const Uint64 start = SDL_GetPerformanceCounter();
    const bool drawing = maker_.opengl() && start_.shown() && !betweenFrames_;
    const bool apart = KeptApart(surface->w, surface->h);
    TexturePtr out = drawing || apart ? nullptr : atlas_.Place(surface);
    if (!out) out = OwnTexture(surface, steps);
    const bool fits = !apart && TextureAtlas::Takes(surface->w, surface->h);
    if (out && drawing && fits) moves_.push_back({out, surface});
    else SDL_FreeSurface(surface);
    ++stats_.uploaded;
    stats_.uploadSeconds += SecondsSince(start);
    if (out) {
        out->SetCoverage(std::move(coverage));
        out->SetPart(part);
    }
    const size_t bytes = out ? BytesOf(*out) : 0;
    textures_[key] = {out, bytes, SDL_GetTicks64()};
    memoryBytes_ += bytes;
    return out;
}

std::shared_ptr<TextureCache::Job> TextureCache::SvgJob(const std::string& key, const std::string& resourcePath,
                                                        const std::filesystem::path& file, int width, int height,
                                                        const PictureSizing::Part* part, bool trims) {
    auto job = std::make_shared<Job>();
    job->key = key;
    job->diskSuffix = "@" + std::to_string(width) + "x" + std::to_string(height) +
                      (part ? resourcePath.substr(resourcePath.rfind('#')) : "");
    // A file not read yet is read on the worker that makes it.
    if (auto known = contentKeys_.find(file.string()); known != contentKeys_.end()) {
        job->contentKey = known->second;
        job->diskKey = job->contentKey + job->diskSuffix;
    }
    job->file = file;
    job->width = width;
    job->height = height;
    if (part) job->part = *part;
    job->hasPart = part != nullptr;
    job->trims = trims;
    return job;
}

void TextureCache::Prefetch(const std::string& resourcePath, int width, int height) {
    if (!loadAhead_ || width <= 0 || height <= 0) return;
    Collect();
    std::string path, base;
    const bool trims = PictureSizing::SplitTrimmedPath(resourcePath, path) && Trims();
    PictureSizing::Part part;
    const bool hasPart = PictureSizing::SplitPartPath(path, base, part);
    const bool cropped = hasPart && part.x + part.width <= width && part.y + part.height <= height;
    const std::string key = SizedKey(KeptPath(path, base, cropped, trims), width, height);
    // Asked again while it waits to be shown: it counts as used, so the budget keeps it.
    if (auto it = textures_.find(key); it != textures_.end()) {
        it->second.used = SDL_GetTicks64();
        return;
    }
    if (auto it = ready_.find(key); it != ready_.end()) {
        it->second->readyAt = SDL_GetTicks64();
        return;
    }
    if (base.rfind("builtin:", 0) == 0) return;
    const Uint64 start = SDL_GetPerformanceCounter();
    const std::filesystem::path file = FileOf(base);
    if (file.extension() != ".svg") return;
    {
        std::lock_guard lock(mutex_);
        if (jobs_.count(key)) return;
    }
    Queue(SvgJob(key, path, file, width, height, cropped ? &part : nullptr, trims));
    stats_.queueSeconds += SecondsSince(start);
}

// Some size of the same picture that is on screen now, to be drawn until `key` is ready. Cut to what
// shows or not as `key` is: whoever asked for a whole picture may read its texels as the whole.
TexturePtr TextureCache::StandIn(const std::string& key) {
    const std::string family = Family(key);
    for (auto& [other, entry] : textures_) {
        if (!entry.texture || entry.texture.use_count() < 2 || other == key) continue;
        if (Family(other) != family) continue;
        auto& held = static_cast<SdlTexture&>(*entry.texture);
        auto standIn =
            std::make_shared<SdlTexture>(held.shared(), held.area(), held.pageWidth(), held.pageHeight(), held.lease());
        standIn->SetPart(held.part());
        // Its texels are the held picture's, so what of it shows is too: without, the see-through
        // parts of every stand-in were filled, and the shop frame filled 3.37 screens against 2.93.
        if (held.coverage()) standIn->SetCoverage(std::make_unique<AlphaCoverage>(*held.coverage()));
        standIn->SetStandIn(true);
        return standIn;
    }
    return nullptr;
}

// Takes what the workers have finished: it waits, as pixels, to be placed between frames or asked for.
void TextureCache::Collect() {
    std::vector<std::shared_ptr<Job>> done;
    {
        std::lock_guard lock(mutex_);
        for (auto it = jobs_.begin(); it != jobs_.end();) {
            if (!it->second->done) {
                ++it;
                continue;
            }
            done.push_back(it->second);
            it = jobs_.erase(it);
        }
    }
    for (auto& job : done) {
        Count(*job);
        if (!job->contentKey.empty()) contentKeys_.emplace(job->file.string(), job->contentKey);
        if (!job->surface) {
            ++stats_.failures;
            Log::Fault("Unreadable picture: " + job->file.string());
            textures_[job->key] = {nullptr, 0, SDL_GetTicks64()};
        } else {
            job->readyAt = SDL_GetTicks64();
            ready_[job->key] = job;
        }
    }
    DropReady(kReadyTicks);
}

void TextureCache::BetweenFrames() {
    betweenFrames_ = true;
    Collect();
    const Uint64 start = SDL_GetPerformanceCounter();
    bool costly = false;
    MoveOntoPages(costly, start);
    // Only replacements of stand-ins: what is asked for ahead is placed when it first shows, so the
    // pages hold what shows, in the order it shows, and nothing is kept for what never does.
    std::vector<std::shared_ptr<Job>> waiting;
    for (const auto& entry : ready_)
        if (entry.second->standIn) waiting.push_back(entry.second);
    std::sort(waiting.begin(), waiting.end(), [](const auto& a, const auto& b) { return a->asked < b->asked; });
    for (const auto& job : waiting) {
        if (SecondsSince(start) > kBetweenFramesSeconds) break;
        const int w = job->surface->w, h = job->surface->h;
        const bool own = !TextureAtlas::Takes(w, h);
        if (!Placeable(w, h, costly)) continue;
        if (own && StepOwnTexture(*job)) continue;
        ready_.erase(job->key);
        Place(*job);
    }
    BeginAhead(costly);
    // After a frame that placed pictures, as placing them did before; otherwise once a second at most,
    // so textures growing old go together rather than one a frame. Never on top of a costly step.
    const Uint64 now = SDL_GetTicks64();
    const bool placed = stats_.uploaded != uploadedBefore_;
    if (!costly && memoryBytes_ > memoryBudget_ && (placed || now >= lastEviction_ + kRecentTicks)) {
        lastEviction_ = now;
        Evict(memoryBudget_, true);
    }
    uploadedBefore_ = stats_.uploaded;
    betweenFrames_ = false;
}

// Its texture's storage is made twice over (see TextureMaker), then filled: a step a round. True
// when a step was taken.
bool TextureCache::StepOwnTexture(Job& job) {
    if (job.filled) return false;
    const Uint64 step = SDL_GetPerformanceCounter();
    const int w = job.surface->w, h = job.surface->h;
    if (!job.begun) {
        job.begun = maker_.Begin(w, h, SDL_TEXTUREACCESS_STATIC);
    } else if (!job.finished) {
        maker_.Finish(job.begun, w, h);
        job.finished = true;
    } else if ((job.filled = maker_.Fill(job.begun, job.surface))) {
        // Its pixels are on the texture now: the job keeps only their size, so the picture is not
        // held twice over until it shows.
        if (SDL_Surface* size =
                SDL_CreateRGBSurfaceWithFormatFrom(nullptr, w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888)) {
            SDL_FreeSurface(job.surface);
            job.surface = size;
        }
    } else {
        SDL_DestroyTexture(job.begun);  // made whole when it shows
        job.begun = nullptr;
        job.finished = false;
    }
    ++stats_.steps;
    stats_.stepSeconds += SecondsSince(step);
    return job.begun != nullptr;
}

// A large picture made ahead has its texture made in steps before it shows, a few at a time: made
// when it is first asked for, all three steps fell in that frame (the bus's sides, 9 ms as the ride
// began). Only the upload is left for that frame.
void TextureCache::BeginAhead(bool& costly) {
    if (costly) return;
    std::vector<std::shared_ptr<Job>> large;
    for (const auto& [key, job] : ready_)
        if (!job->standIn && !TextureAtlas::Takes(job->surface->w, job->surface->h)) large.push_back(job);
    std::sort(large.begin(), large.end(), [](const auto& a, const auto& b) { return a->asked < b->asked; });
    int begun = 0;
    for (const auto& job : large) {
        if (begun++ >= kBegunAhead) return;
        if (StepOwnTexture(*job)) {
            costly = true;
            return;
        }
    }
}

// A new texture or a step of a new page costs a millisecond or more: one a round.
bool TextureCache::Placeable(int w, int h, bool& costly) {
    const bool own = !TextureAtlas::Takes(w, h);
    if (!own && (atlas_.HasRoom(w, h) || KeptApart(w, h))) return true;
    if (costly) return false;
    costly = true;
    if (own) return true;
    const Uint64 step = SDL_GetPerformanceCounter();
    if (!atlas_.PrepareNextPage()) return true;  // the next page is ready for it
    ++stats_.steps;
    stats_.stepSeconds += SecondsSince(step);
    return false;
}

bool TextureCache::KeptApart(int w, int h) {
    return w * h <= kApartTexels && atlas_.pageCount() > 0 && !atlas_.HasRoom(w, h) &&
           atlas_.FreeArea() >= kApartWhenFree;
}

void TextureCache::MoveOntoPages(bool& costly, Uint64 start) {
    for (auto it = moves_.begin(); it != moves_.end() && SecondsSince(start) <= kBetweenFramesSeconds;) {
        const TexturePtr texture = it->texture.lock();
        if (texture && !Placeable(it->surface->w, it->surface->h, costly)) {
            ++it;
            continue;
        }
        if (texture && !KeptApart(it->surface->w, it->surface->h)) {
            const Uint64 upload = SDL_GetPerformanceCounter();
            if (TexturePtr placed = atlas_.Place(it->surface))
                static_cast<SdlTexture&>(*texture).MoveTo(static_cast<const SdlTexture&>(*placed));
            ++stats_.uploaded;
            stats_.uploadSeconds += SecondsSince(upload);
        }
        SDL_FreeSurface(it->surface);
        it = moves_.erase(it);
    }
}

void TextureCache::DropReady(Uint64 unaskedTicks) {
    const Uint64 now = SDL_GetTicks64();
    std::erase_if(ready_, [&](const auto& entry) {
        if (entry.second->readyAt + unaskedTicks > now) return false;
        SDL_FreeSurface(entry.second->surface);
        entry.second->surface = nullptr;
        if (entry.second->begun) SDL_DestroyTexture(entry.second->begun);
        entry.second->begun = nullptr;
        return true;
    });
}

void TextureCache::Work() {
    for (;;) {
        std::shared_ptr<Job> job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_) return;
            job = queue_.front();
            queue_.pop_front();
            ++busy_;
        }
        SDL_Surface* surface = MakeSvg(*job);
        Rect kept{{0, 0}, {1, 1}};
        if (surface && job->trims) surface = PictureTrim::Trimmed(surface, kept);
        std::unique_ptr<AlphaCoverage> coverage = surface ? CoverageOf(surface) : nullptr;
        {
            std::lock_guard lock(mutex_);
            job->surface = surface;
            job->kept = kept;
            job->coverage = std::move(coverage);
            job->done = true;
            --busy_;
        }
        finished_.notify_all();
    }
}

void TextureCache::FinishLoading() {
    {
        std::unique_lock lock(mutex_);
        finished_.wait(lock, [this] { return queue_.empty() && busy_ == 0; });
    }
    Collect();
}

// The disk cache's copy, or a fresh rasterisation written to it. Safe on a worker: it touches
// nothing of the cache but the folder, whose byte count the main thread adds up afterwards.
SDL_Surface* TextureCache::MakeSvg(Job& job) {
    if (job.diskKey.empty()) {
        job.contentKey = ContentHash(job.file);
        job.diskKey = job.contentKey + job.diskSuffix;
    }
    if (SDL_Surface* s = disk_.Read(job.diskKey)) {
        job.fromDisk = true;
        return s;
    }
    SDL_Surface* s = RasteriseSvg(job.file, job.width, job.height, job.hasPart ? &job.part : nullptr);
    if (!s) return nullptr;
    if (SDL_Surface* smaller = job.hasPart ? nullptr : SmoothPicture::Shrunk(s)) {
        SDL_FreeSurface(s);
        s = smaller;
    }
    job.rasterised = true;
    job.written = disk_.Write(job.diskKey, s);
    return s;
}

void TextureCache::Count(const Job& job) {
    if (job.fromDisk) ++stats_.diskHits;
    else if (job.rasterised) ++stats_.rasterised;
    disk_.Added(job.written);
}

TexturePtr TextureCache::OwnTexture(SDL_Surface* surface, const Job* steps) {
    SDL_Texture* tex = nullptr;
    if (steps && steps->filled) tex = steps->begun;
    else if (steps) tex = maker_.FromSurface(surface, steps->begun, steps->finished);
    else tex = maker_.FromSurface(surface);
    if (!tex) return nullptr;
    return std::make_shared<SdlTexture>(tex, surface->w, surface->h);
}

SDL_Surface* TextureCache::Builtin(const std::string& name) {
    int across = 0, down = 0, thickness = 0;
    char end = 0;
    if (std::sscanf(name.c_str(), "streak:%d:%d:%d%c", &across, &down, &thickness, &end) == 3 && down > 0 &&
        thickness > 0)
        return Streak(static_cast<float>(across) / 10, static_cast<float>(down) / 10,
                      static_cast<float>(thickness) / 10);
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

void TextureCache::Trim() { Evict(0, false); }

// Pictures under a megabyte, their copies on the way to a texture and the worker's surfaces come from
// the heap, whose freed pages glibc keeps; once a second at most, when pictures went, they go back.
void TextureCache::ReturnFreedPages() {
#ifdef __GLIBC__
    const Uint64 now = SDL_GetTicks64();
    if (lastReturn_ != 0 && now < lastReturn_ + 1000) return;
    lastReturn_ = now;
    malloc_trim(0);
#endif
}

void TextureCache::ClearMemory() {
    const Uint64 start = SDL_GetPerformanceCounter();
    stats_.released += static_cast<int>(textures_.size());
    textures_.clear();
    DropReady(0);
    memoryBytes_ = 0;
    for (Move& m : moves_) SDL_FreeSurface(m.surface);
    moves_.clear();
    atlas_.DropNextPage();
    stats_.released += atlas_.DropUnused();
    stats_.releaseSeconds += SecondsSince(start);
}

}  // namespace engine::backend
