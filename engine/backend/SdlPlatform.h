#pragma once
#include <functional>
#include <map>

#include "engine/backend/SdlMixer.h"
#include "engine/backend/SdlVideo.h"
#include "engine/backend/SdlVirtualPad.h"
#include "engine/platform/Platform.h"

struct SDL_Window;
union SDL_Event;

namespace engine::backend {

// SDL itself, the window and the one event pump of the program. Every SDL event is polled here and
// handed to the registered listeners (input devices, audio hot-plug, the video backend). Quit,
// window resizes, F11 and Alt+Enter (full screen) are handled here; those keys are swallowed, so
// the Enter of Alt+Enter never reaches the game. Keyboard, mouse, touch and controller events go
// into Input. No SDL header here: the runner installs it.
class SdlPlatform : public Platform {
public:
    using Listener = std::function<void(const SDL_Event&)>;

    static SdlPlatform& Get();
    // Makes SDL the current platform of the engine.
    static void Install();

    // Starts SDL (events always; video only with a window, and game controllers once its first frame
    // is shown) and hooks input and sound up to the pump. Safe to call twice.
    bool Init(bool headless);
    void Shutdown();
    bool headless() const { return headless_; }
    bool controllersStarted() const;

    // Returns a handle for RemoveEventListener.
    int AddEventListener(Listener listener);
    void RemoveEventListener(int handle);

    void PumpEvents() override;
    bool QuitRequested() const override;
    // SDL's pref path for ("Homeward", "homeward"); the working folder when the system has none.
    std::string PrefFolder() override;
    Locale PreferredLocale() override;
    AudioDevice& audio() override { return mixer_; }
    VideoDevice& video() override { return video_; }
    VirtualPad& virtualPad() override { return pad_; }

    // The game window (null when headless). `fullscreen` uses the desktop mode, so it never changes
    // the monitor's mode and does not minimise when focus goes.
    SDL_Window* OpenWindow(const char* title, int width, int height, bool fullscreen);
    void CloseWindow();
    SDL_Window* window() const { return window_; }
    void SetFullscreen(bool on);
    bool fullscreen() const;
    // Window size in points (as mouse events report it).
    void SetWindowSize(int width, int height);

    // Called after the window changed size or mode (the video backend refits the picture).
    std::function<void()> onResized;

private:
    SdlPlatform() = default;
    // True when the event was used up here and listeners must not see it.
    bool HandleOwn(const SDL_Event& e);
    void StartControllersOnceShown();

    bool initialised_ = false;
    bool headless_ = true;
    bool quit_ = false;
    bool swallowReturnUp_ = false;
    bool controllersDue_ = false;
    SDL_Window* window_ = nullptr;
    std::map<int, Listener> listeners_;
    int nextHandle_ = 1;
    SdlMixer mixer_;
    SdlVideo video_;
    SdlVirtualPad pad_;
};

}  // namespace engine::backend
