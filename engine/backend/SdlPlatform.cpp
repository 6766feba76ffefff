#include "engine/backend/SdlPlatform.h"

#include <SDL.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <cstdlib>

#include "engine/backend/SdlController.h"
#include "engine/backend/SdlInput.h"
#include "engine/backend/SdlMixerLibrary.h"
#include "engine/log/Log.h"
#include "engine/platform/Screen.h"

namespace engine::backend {

SdlPlatform& SdlPlatform::Get() {
    // Never freed: clips still let go of their sounds while statics are torn down at exit.
    static SdlPlatform* platform = new SdlPlatform();
    return *platform;
}

void SdlPlatform::Install() { Platform::Install(&Get()); }

bool SdlPlatform::Init(bool headless) {
#ifdef __GLIBC__
    // Two heaps for every thread: glibc gives each new thread (the picture workers, the rasteriser's
    // fifteen) a heap of its own, and each keeps the pages it once used (2 MB of a level's peak).
    mallopt(M_ARENA_MAX, 2);
#endif
    // Both names make the volume mixer of the desktop show the game, not "SDL Application".
    SDL_SetHint(SDL_HINT_APP_NAME, "Homeward in the Rain");
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Homeward in the Rain");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (!initialised_) {
        if (SDL_Init(SDL_INIT_EVENTS) != 0) {
            Log::Fault(std::string("SDL_Init failed: ") + SDL_GetError());
            return false;
        }
        initialised_ = true;
    }
    // The game takes no typed text, so X's table of compose sequences is of no use to it; reading the
    // locale's one (half a megabyte, parsed at every start) took 5 to 10 ms of opening the window.
    // A table the player chose is still read.
    if (!headless) setenv("XCOMPOSEFILE", "/dev/null", 0);
    // The sound library opens on a thread while the window opens.
    if (!headless) SdlMixerLibrary::LoadAhead();
    if (!headless && !SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Fault(std::string("No video: ") + SDL_GetError());
        return false;
    }
    headless_ = headless;
    quit_ = false;
    SdlInput::Install();
    // A headless run plays its input script alone (a pad plugged in would make it unrepeatable); a
    // window starts the pads after its first frame.
    controllersDue_ = !headless;
    SdlMixer::Install();
    return true;
}

void SdlPlatform::Shutdown() {
    CloseWindow();
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int SdlPlatform::AddEventListener(Listener listener) {
    int handle = nextHandle_++;
    listeners_[handle] = std::move(listener);
    return handle;
}

void SdlPlatform::RemoveEventListener(int handle) { listeners_.erase(handle); }

void SdlPlatform::PumpEvents() {
    StartControllersOnceShown();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (HandleOwn(e)) continue;
        // Copied, so a listener may add or remove listeners while it runs.
        auto listeners = listeners_;
        for (auto& [handle, listener] : listeners) listener(e);
    }
    SdlMixer::StartDecoded();
}

// Nobody plays before the first frame is on screen, and starting SDL's controllers (a scan of the
// devices) held that frame up by some 2 ms. SDL announces the pads already plugged in as just added,
// so they connect in this same pump.
void SdlPlatform::StartControllersOnceShown() {
    if (!controllersDue_ || !video_.firstFrameShown()) return;
    controllersDue_ = false;
    SdlController::Init();
}

bool SdlPlatform::controllersStarted() const { return SDL_WasInit(SDL_INIT_GAMECONTROLLER) != 0; }

bool SdlPlatform::QuitRequested() const { return quit_ || Screen::quitRequested(); }

std::string SdlPlatform::PrefFolder() {
    char* path = SDL_GetPrefPath("Homeward", "homeward");
    if (!path) {
        Log::Fault(std::string("No per-user folder for saves (") + SDL_GetError() + "); using the working folder");
        return ".";
    }
    std::string folder(path);
    SDL_free(path);
    return folder;
}

Platform::Locale SdlPlatform::PreferredLocale() {
    Locale first;
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) return first;
    if (locales[0].language) first = {locales[0].language, locales[0].country ? locales[0].country : ""};
    SDL_free(locales);
    return first;
}

bool SdlPlatform::HandleOwn(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT: quit_ = true; return false;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && onResized) onResized();
            return false;
        case SDL_KEYDOWN: {
            bool altEnter =
                (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) && (e.key.keysym.mod & KMOD_ALT);
            if (e.key.keysym.sym == SDLK_F11 || altEnter) {
                if (!e.key.repeat && window_) SetFullscreen(!fullscreen());
                if (altEnter) swallowReturnUp_ = true;
                return true;
            }
            return false;
        }
        case SDL_KEYUP:
            if (e.key.keysym.sym == SDLK_F11) return true;
            if (swallowReturnUp_ && (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER)) {
                swallowReturnUp_ = false;
                return true;
            }
            return false;
        default: return false;
    }
}

SDL_Window* SdlPlatform::OpenWindow(const char* title, int width, int height, bool fullscreen) {
    if (window_) return window_;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // The 2D renderer never tests depth; a window without a depth buffer also lets Mesa's CPU
    // rasteriser take its fast path for plain rectangles.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window_) Log::Fault(std::string("SDL_CreateWindow failed: ") + SDL_GetError());
    else SDL_SetWindowMinimumSize(window_, 320, 180);
    return window_;
}

void SdlPlatform::CloseWindow() {
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
}

void SdlPlatform::SetFullscreen(bool on) {
    if (!window_ || on == fullscreen()) return;
    SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (onResized) onResized();
}

bool SdlPlatform::fullscreen() const {
    return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void SdlPlatform::SetWindowSize(int width, int height) {
    if (!window_) return;
    SDL_SetWindowSize(window_, width, height);
    SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    if (onResized) onResized();
}

}  // namespace engine::backend
