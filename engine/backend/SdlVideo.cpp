/*
 * Keeps one picture for the whole process: a renderer on a window, or an offscreen one when
 * headless is asked for or no window can be had. Open picks between them and hands the renderer to
 * RenderBackend and its size to Screen; after that a frame is Draw followed by Present, which also
 * waits out the frame. The state sits behind V() and not in SdlVideo, so the static coordinate
 * functions and the plain callbacks reach it too. Until Open has made a renderer, and after Close,
 * the calls return early.
 */
#include "engine/backend/SdlVideo.h"

#include <SDL_image.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <set>
#include <thread>

#include "engine/backend/SdlPlatform.h"
#include "engine/backend/SdlRenderer.h"
#include "engine/log/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/DrawSystem.h"
#include "engine/ui/CanvasRenderer.h"

namespace engine::backend {
namespace {

using Clock = std::chrono::steady_clock;

struct VideoState {
    std::unique_ptr<SdlRenderer> renderer;
    bool headless = true;
    Clock::time_point lastPresent{};
    // Seconds. The 60 Hz figure holds until OpenWindowed learns the display's refresh rate; a
    // display that reports 0 leaves it as it was.
    double framePeriod = 1.0 / 60.0;
    bool pace = true;
    // Full screen asked for at the start: the window opens at the desktop's size and switches once
    // its first frame is on screen. The switch waits for a window manager's answer (a few tenths of
    // a second where none is running), and the player should see the game meanwhile.
    bool fullscreenAfterFirstFrame = false;
    bool presented = false;
};

VideoState& V() {
    static VideoState v;
    return v;
}

// An empty result means SDL has no preference folder to offer. The path copies SDL's string, so
// that can be freed before returning.
std::filesystem::path CacheFolder(const VideoOptions& options) {
    if (!options.cacheFolder.empty()) return options.cacheFolder;
    char* pref = SDL_GetPrefPath("Homeward", "homeward");
    if (!pref) return {};
    std::filesystem::path folder = std::filesystem::path(pref) / "cache";
    SDL_free(pref);
    return folder;
}

// Runs after a resize event and after a switch made through Screen. The letterbox is updated
// first, so that the width and height read next belong to the new window size.
void PublishScreen() {
    auto& v = V();
    if (!v.renderer) return;
    v.renderer->UpdateLetterbox();
    Screen::SetCurrent(v.renderer->width(), v.renderer->height(), SdlPlatform::Get().fullscreen());
    v.renderer->textures().Trim();
}

// Returns an empty string or why the picture could not be written. The file is flushed and closed
// here, because SDL_image does not report a write that a full disk refused.
std::string WritePng(SDL_Surface* surface, const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return std::strerror(errno);
    // SDL_FALSE leaves the FILE with this function: SDL_RWclose ends only the wrapper, and fflush
    // and fclose below can still report their own failures. The first error met is the one
    // returned.
    SDL_RWops* rw = SDL_RWFromFP(file, SDL_FALSE);
    std::string error;
    if (!rw || IMG_SavePNG_RW(surface, rw, 0) != 0) error = SDL_GetError();
    if (rw) SDL_RWclose(rw);
    if ((std::fflush(file) != 0 || std::ferror(file)) && error.empty()) error = std::strerror(errno);
    if (std::fclose(file) != 0 && error.empty()) error = std::strerror(errno);
    return error;
}

// Exact 16:9 modes, largest first: 1920 x 1080 passes as 17280 on both sides, 1366 x 768 fails
// with 12294 against 12288. The set folds modes that differ only in refresh rate into one.
std::vector<Resolution> DisplayResolutions() {
    std::set<std::pair<int, int>, std::greater<>> sizes;
    int count = SDL_GetNumDisplayModes(0);
    for (int i = 0; i < count; ++i) {
        SDL_DisplayMode m;
        if (SDL_GetDisplayMode(0, i, &m) == 0 && m.w * 9 == m.h * 16) sizes.insert({m.w, m.h});
    }
    // Offered whatever the display reports, so the list is never empty, even when SDL returns an
    // error for the mode count.
    for (auto r : {std::pair{1920, 1080}, {1600, 900}, {1280, 720}}) sizes.insert(r);
    std::vector<Resolution> out;
    for (auto [w, h] : sizes) out.push_back({w, h});
    return out;
}

void OpenWindowed(const VideoOptions& options) {
    auto& platform = SdlPlatform::Get();
    SDL_DisplayMode desktop{};
    if (SDL_GetDesktopDisplayMode(0, &desktop) != 0) desktop = {SDL_PIXELFORMAT_UNKNOWN, 1920, 1080, 60, nullptr};
    bool fullscreen = options.fullscreen.value_or(false);
    // Full screen takes the desktop's size over the options. Otherwise a positive option wins, and
    // without one the default is capped by the desktop: 1024 x 768 gives a window of 1024 x 720.
    int w = fullscreen ? desktop.w : options.width > 0 ? options.width : std::min(1280, desktop.w);
    int h = fullscreen ? desktop.h : options.height > 0 ? options.height : std::min(720, desktop.h);
    SDL_Window* window = platform.OpenWindow("Homeward in the Rain", w, h, false);
    // The renderer stays null here, which is how Open knows to fall back to offscreen.
    if (!window) return;
    V().fullscreenAfterFirstFrame = fullscreen;
    V().renderer = SdlRenderer::ForWindow(window, options.vsync, CacheFolder(options));
    if (desktop.refresh_rate > 0) V().framePeriod = 1.0 / desktop.refresh_rate;
    platform.onResized = PublishScreen;
    Screen::SetDriver({[](int rw, int rh, bool fs) {
                           auto& p = SdlPlatform::Get();
                           // A choice made before the delayed switch replaces it; left set, the
                           // flag would have the next Draw force full screen over that choice.
                           V().fullscreenAfterFirstFrame = false;
                           p.SetFullscreen(fs);
                           if (!fs) p.SetWindowSize(rw, rh);
                           PublishScreen();
                       },
                       DisplayResolutions});
}

void OpenOffscreen(const VideoOptions& options) {
    int w = options.width > 0 ? options.width : 1920;
    int h = options.height > 0 ? options.height : 1080;
    V().renderer = SdlRenderer::Offscreen(w, h, CacheFolder(options));
    Screen::SetDriver({});
}

}  // namespace

// Opening again closes the old picture first. Each fallback sets headless, which later also turns
// off the pacing in Present.
void SdlVideo::Open(const VideoOptions& options) {
    auto& v = V();
    if (v.renderer) Close();
    v.headless = options.headless;
    v.pace = options.pace;
    v.fullscreenAfterFirstFrame = false;
    v.presented = false;
    auto& platform = SdlPlatform::Get();
    if (!platform.Init(options.headless)) {
        v.headless = true;
        platform.Init(true);
    }
    if (!v.headless) OpenWindowed(options);
    // Reached when headless was asked for, when Init fell back to it, or when the window or its
    // renderer failed. Only in the last case is headless still false, so only that one is logged.
    if (!v.renderer) {
        if (!v.headless) Log::Fault("No window could be opened; drawing offscreen");
        v.headless = true;
        OpenOffscreen(options);
    }
    if (!v.renderer) {
        Log::Fault(std::string("No renderer: ") + SDL_GetError());
        return;
    }
    RenderBackend::SetCurrent(v.renderer.get());
    // A full screen switch that is still waiting for the first frame is already reported as full
    // screen, so readers of Screen see the mode that was asked for.
    Screen::SetCurrent(v.renderer->width(), v.renderer->height(), platform.fullscreen() || v.fullscreenAfterFirstFrame);
    v.lastPresent = Clock::now();
}

// The order matters: textures are released before the renderer they belong to, and the renderer
// before its window. The resize callback is dropped before the window closes.
void SdlVideo::Close() {
    auto& v = V();
    RenderBackend::SetCurrent(nullptr);
    DrawSystem::ReleaseTextures();
    ui::CanvasRenderer::ReleaseTextures();
    v.renderer.reset();
    SdlPlatform::Get().onResized = nullptr;
    SdlPlatform::Get().CloseWindow();
    Screen::SetDriver({});
}

bool SdlVideo::isOpen() const { return V().renderer != nullptr; }

bool SdlVideo::firstFrameShown() const { return V().renderer && V().presented; }

void SdlVideo::Draw() {
    auto& v = V();
    if (!v.renderer) return;
    // The earliest this can run is the Draw after the first Present, so one frame has been shown
    // in the window by then. The flag is cleared first, and the switch happens once.
    if (v.fullscreenAfterFirstFrame && v.presented) {
        v.fullscreenAfterFirstFrame = false;
        SdlPlatform::Get().SetFullscreen(true);
    }
    // The world first, the canvases over it: render knows nothing of the UI.
    DrawSystem::Draw(*v.renderer);
    ui::CanvasRenderer::DrawAll(*v.renderer);
}

void SdlVideo::Present() {
    auto& v = V();
    if (!v.renderer) return;
    v.renderer->Present();
    if (!v.presented) v.renderer->textures().FirstFrameShown();
    v.presented = true;
    if (v.headless || !v.pace) return;
    // Vsync does not hold under a virtual display (and some drivers ignore it): wait out the frame
    // ourselves, so the game never spins every core.
    auto due = v.lastPresent +
               std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(v.framePeriod * 0.98));
    auto now = Clock::now();
    // Waiting for 98% of the period leaves room for a working vsync: at 60 Hz the wait ends after
    // 16.33 ms of 16.67, so the sleep does not push the frame past its refresh.
    if (now < due) std::this_thread::sleep_until(due);
    // A frame in time counts from its due moment and not from the wake-up, so oversleeping does
    // not add up. A late frame counts from now, so the next ones do not rush to catch up.
    v.lastPresent = now < due ? due : now;
}

bool SdlVideo::SaveScreenshot(const std::string& path) {
    auto& v = V();
    if (!v.renderer) return false;
    SDL_Surface* s = v.renderer->ReadPixels();
    if (!s) return false;
    std::error_code ec;
    // A folder that cannot be made is not reported here: ec is ignored and the failure shows up
    // when WritePng opens the file.
    if (auto parent = std::filesystem::path(path).parent_path(); !parent.empty())
        std::filesystem::create_directories(parent, ec);
    std::string error = WritePng(s, path);
    SDL_FreeSurface(s);
    if (!error.empty()) Log::Fault("Cannot write screenshot " + path + ": " + error);
    return error.empty();
}

// On a high density display the window's units are larger than pixels: with 1280 units over 2560
// pixels the scale is 2, and x = 100 with a viewport starting at 40 gives 160. The horizontal
// ratio serves both axes. Points left of or above the viewport come out negative.
Vec2 SdlVideo::WindowToGame(float x, float y) {
    auto& v = V();
    if (!v.renderer) return {x, y};
    float scale = 1;
    if (SDL_Window* w = SdlPlatform::Get().window()) {
        int pw = 0, ph = 0, ww = 0, wh = 0;
        SDL_GetRendererOutputSize(v.renderer->sdl(), &pw, &ph);
        SDL_GetWindowSize(w, &ww, &wh);
        if (ww > 0) scale = static_cast<float>(pw) / static_cast<float>(ww);
    }
    const SDL_Rect& vp = v.renderer->viewport();
    return {x * scale - static_cast<float>(vp.x), y * scale - static_cast<float>(vp.y)};
}

// Touches are fractions of the output, so they are multiplied by its pixel size and need no window
// scale: 0.5 of 2560 pixels is 1280, less the viewport's offset.
Vec2 SdlVideo::TouchToGame(float x, float y) {
    auto& v = V();
    if (!v.renderer) return {x, y};
    int pw = 0, ph = 0;
    SDL_GetRendererOutputSize(v.renderer->sdl(), &pw, &ph);
    const SDL_Rect& vp = v.renderer->viewport();
    return {x * static_cast<float>(pw) - static_cast<float>(vp.x),
            y * static_cast<float>(ph) - static_cast<float>(vp.y)};
}

}  // namespace engine::backend
