#pragma once
#include <SDL.h>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/backend/PictureDiskCache.h"
#include "engine/backend/StartPictures.h"
#include "engine/backend/TextureAtlas.h"
#include "engine/backend/TextureMaker.h"
#include "engine/math/Vec2.h"
#include "engine/render/PictureSizing.h"
#include "engine/render/Texture.h"

namespace engine::backend {

// Pictures by resource path, rasterised once per size. SVGs are rasterised by SDL_image at the size
// asked for and the pixels kept in memory and in a disk cache (keyed by the file's content, the size
// and the part), so a warm start rasterises nothing, and two copies of the game share their entries.
// A path made by PictureSizing::PartPath rasterises only that part of the picture. PNGs load at their
// own size. "builtin:white", "builtin:glow", "builtin:ring" and "builtin:disc" are small generated
// pictures for effects; "builtin:streak:ACROSS:DOWN:THICK" is a rain streak, its sizes in tenths of a
// pixel. A path made by PictureSizing::TrimmedPath is cut to what shows of it (PictureTrim) on OpenGL,
// its texture holding that part of the whole. Small pictures share atlas pages; large ones get a texture each.
// Memory: textures nobody holds stay only while the cache is within its budget; past it, the least
// recently used of them go (those used in the last second stay, as pictures fetched every frame).
// In a window, a new size of a picture already on screen is made on a worker thread and the old size
// stands in until it is ready, so a picture growing or shrinking never stalls a frame. A start that
// asks first for the picture the last start's first frame began with has the rest of that frame's
// pictures made on the workers at once (see StartPictures).
// Workers only make pixels. What they made for a picture asked for ahead is placed when it is first
// asked for, so the pages hold what shows, laid out in the order it shows as with no workers at all.
// Uploads happen between two frames wherever they can, when no drawing waits to be rasterised: on
// llvmpipe an upload into a page the frame has drawn from waits until all that was drawn before it is
// filled. So on OpenGL, once the first frame is shown, a small picture placed while a frame is drawn
// gets a texture of its own for that frame (nothing drawn yet waits on a new texture) and moves onto
// its page after it, and new sizes made to replace stand-ins are placed between frames too: for about
// a millisecond a round, one new texture or atlas page at most, made in two steps, a frame each.
class TextureCache {
public:
    struct Stats {
        int rasterised = 0;  // SVG rasterisations (the slow path)
        int diskHits = 0;    // pixels read back from the disk cache
        int memoryHits = 0;
        int failures = 0;
        int evicted = 0;  // textures let go to stay within the memory budget
        // What the main thread spent on pictures, added up from the start (the frame benchmark
        // takes the difference frame by frame).
        int made = 0;             // pictures read, rasterised or generated while the frame waited
        int waited = 0;           // pictures asked ahead and needed before the worker had them
        int uploaded = 0;         // pictures copied into a texture
        int released = 0;         // textures and atlas pages let go
        double madeSeconds = 0;   // the reading, rasterising or generating
        double waitSeconds = 0;   // the waits for the worker
        double queueSeconds = 0;  // handing pictures to the worker (the file's content key included)
        double uploadSeconds = 0;
        double releaseSeconds = 0;
        // Between frames: first steps of large replacements' textures and of atlas pages.
        int steps = 0;
        double stepSeconds = 0;
    };

    static constexpr size_t kDefaultMemoryBudget = size_t{8} << 20;
    static constexpr int kWorkers = 4;

    // `diskFolder` empty: memory only. A folder already over the limit is trimmed at once.
    TextureCache(SDL_Renderer* renderer, std::filesystem::path diskFolder);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    TexturePtr Get(const std::string& resourcePath, int width, int height);
    // Starts making a picture on the worker (in a window), to be found ready by a later Get.
    void Prefetch(const std::string& resourcePath, int width, int height);
    Vec2 NativeSize(const std::string& resourcePath);
    // Once a frame is presented and before the next draws anything: places what the workers made,
    // and lets go of textures past the budget.
    void BetweenFrames();
    // Forgets textures nobody holds (after a resolution change or a scene load).
    void Trim();
    void ClearMemory();
    const Stats& stats() const { return stats_; }
    const std::filesystem::path& diskFolder() const { return disk_.folder(); }
    // Bytes of pictures in the disk folder; a lower limit trims it at once.
    void SetDiskLimit(std::uintmax_t bytes) { disk_.SetLimit(bytes); }
    std::uintmax_t diskBytes() const { return disk_.bytes(); }
    // Bytes of texture memory the cache keeps, held or not; a lower budget applies at once.
    void SetMemoryBudget(size_t bytes);
    size_t memoryBytes() const { return memoryBytes_; }
    // Whether pictures are made on the workers (on by default in a window).
    void SetLoadAhead(bool on);
    // The first frame is on screen: what it asked for is kept for the next start.
    void FirstFrameShown() { start_.Shown(); }
    // Waits for the worker to finish what it was given (for tests and shutdown).
    void FinishLoading();

private:
    struct Slot {
        TexturePtr texture;
        size_t bytes = 0;
        Uint64 used = 0;  // SDL ticks of the last Get
    };
    // A picture drawn from a texture of its own until it moves onto a page.
    struct Move {
        std::weak_ptr<Texture> texture;
        SDL_Surface* surface = nullptr;
    };
    // A picture to make off the main thread, and what became of it.
    struct Job {
        std::string key;
        std::string diskKey;
        std::filesystem::path file;
        int width = 0;
        int height = 0;
        PictureSizing::Part part;
        bool hasPart = false;
        bool trims = false;         // cut to what shows (see PictureTrim)
        Rect kept{{0, 0}, {1, 1}};  // what of the whole it holds once cut
        TexturePtr standIn;         // drawn meanwhile (main thread only)
        std::string diskSuffix;     // the disk key less the file's content key, which the worker reads when unknown
        std::string contentKey;
        SDL_Surface* surface = nullptr;
        std::unique_ptr<AlphaCoverage> coverage;
        bool fromDisk = false;
        bool rasterised = false;
        std::uintmax_t written = 0;
        bool done = false;
        Uint64 readyAt = 0;            // SDL ticks when it came back made ahead (main thread only)
        unsigned long long asked = 0;  // the order it was queued in (main thread only)
        SDL_Texture* begun = nullptr;  // a large picture's texture, made to its first step (main thread only)
        bool finished = false;         // and to its second
        bool filled = false;           // and holding the pixels
    };

    TexturePtr Cached(const std::string& key);
    // Whether pictures asked for cut to what shows are cut (see PictureTrim).
    bool Trims() const;
    // Takes the surface, and the texture `steps` made of it (see Job).
    TexturePtr Keep(const std::string& key, SDL_Surface* surface, std::unique_ptr<AlphaCoverage> coverage,
                    const Rect& part, const Job* steps = nullptr);
    bool StepOwnTexture(Job& job);
    void BeginAhead(bool& costly);
    // Whether a w x h picture can go onto its page (or texture) between frames now; when it needs a
    // new page, a step of that is taken instead, once a round (`costly`).
    bool Placeable(int w, int h, bool& costly);
    // Whether a small w x h picture finds no room on the pages only because their free space is cut
    // up: it gets a texture of its own rather than a new page (4 MB for a 38 texel strip, as a level
    // walked on left its first page two thirds full).
    bool KeptApart(int w, int h);
    // Moves pictures placed while a frame was drawn onto their pages.
    void MoveOntoPages(bool& costly, Uint64 start);
    TexturePtr OwnTexture(SDL_Surface* surface, const Job* steps);
    // The picture the workers have, or are making, for `key`: false when they have none.
    bool FromWorkers(const std::string& key, TexturePtr& out);
    TexturePtr Place(Job& job);
    // Lets go of pictures made ahead and not asked for in `unaskedTicks`.
    void DropReady(Uint64 unaskedTicks);
    void Queue(std::shared_ptr<Job> job);
    // This start's first picture is asked for: the rest of the last start's first frame goes to the
    // workers when it began with the same one.
    void AskedFirst(const StartPictures::Ask& ask);
    TexturePtr StandIn(const std::string& key);
    std::shared_ptr<Job> SvgJob(const std::string& key, const std::string& resourcePath,
                                const std::filesystem::path& file, int width, int height,
                                const PictureSizing::Part* part, bool trims);
    void Collect();
    void Work();
    void Evict(size_t keep, bool spareRecent);
    void ReturnFreedPages();
    SDL_Surface* MakeSvg(Job& job);
    SDL_Surface* Builtin(const std::string& name);
    // Adds what a job did to the stats and the folder's byte count.
    void Count(const Job& job);

    TextureMaker maker_;
    TextureAtlas atlas_;
    PictureDiskCache disk_;
    std::map<std::string, Slot> textures_;
    std::map<std::string, Vec2> sizes_;
    std::map<std::string, std::string> contentKeys_;  // by file
    Stats stats_;
    size_t memoryBudget_ = kDefaultMemoryBudget;
    size_t memoryBytes_ = 0;
    Uint64 lastEviction_ = 0;
    int uploadedBefore_ = 0;  // stats_.uploaded at the end of the last round between frames
    unsigned long long asks_ = 0;
    bool betweenFrames_ = false;
    std::vector<Move> moves_;
    Uint64 lastReturn_ = 0;
    bool loadAhead_ = false;
    StartPictures start_;
    bool startChecked_ = false;
    // Made ahead and not asked for yet, by key (main thread only); let go after a while unasked.
    std::map<std::string, std::shared_ptr<Job>> ready_;

    // The workers and what they share with the main thread. Disk reads and writes of pictures in
    // flight happen on them; the folder's byte count is kept on the main thread when they come back.
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable finished_;
    std::deque<std::shared_ptr<Job>> queue_;
    std::map<std::string, std::shared_ptr<Job>> jobs_;  // by key, until collected
    int busy_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

}  // namespace engine::backend
