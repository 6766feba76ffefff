#pragma once
#include <SDL.h>

#include <functional>
#include <map>

namespace engine::backend {

// SDL itself, the window and the one event pump of the program. Every SDL event is polled here and
// handed to the registered listeners (input devices, audio hot-plug, the video backend). Quit,
// window resizes, F11 and Alt+Enter (full screen) are handled here; those keys are swallowed, so
// the Enter of Alt+Enter never reaches the game.
class SdlPlatform {
public:
    using Listener = std::function<void(const SDL_Event&)>;

    static SdlPlatform& Get();

    // Starts SDL (events always; video only with a window). Safe to call twice.
    bool Init(bool headless);
    void Shutdown();
    bool headless() const { return headless_; }

    // Returns a handle for RemoveEventListener.
    int AddEventListener(Listener listener);
    void RemoveEventListener(int handle);

    void PumpEvents();
    bool QuitRequested() const { return quit_; }
    void RequestQuit() { quit_ = true; }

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

    bool initialised_ = false;
    bool headless_ = true;
    bool quit_ = false;
    bool swallowReturnUp_ = false;
    SDL_Window* window_ = nullptr;
    std::map<int, Listener> listeners_;
    int nextHandle_ = 1;
};

}  // namespace engine::backend
