#pragma once
#include <functional>
#include <vector>

namespace engine {

struct Resolution {
    int width = 0;
    int height = 0;
    bool operator==(const Resolution&) const = default;
};

// The game area and display settings, free of any window-system types. The video backend keeps it
// current and carries out the requests; without video (tests) it is a 1920x1080 area that obeys.
class Screen {
public:
    // Size of the game area in pixels (the drawn 16:9 picture inside the window).
    static int width();
    static int height();
    static bool fullScreen();
    // Display modes the player may pick, largest first.
    static std::vector<Resolution> resolutions();
    static void SetResolution(int width, int height, bool fullScreen);
    static void SetFullScreen(bool fullScreen);
    // Asks the program to end after this frame.
    static void Quit();
    static bool quitRequested();

    // Used by the backend.
    struct Driver {
        std::function<void(int, int, bool)> setResolution;
        std::function<std::vector<Resolution>()> resolutions;
    };
    static void SetDriver(Driver driver);
    static void SetCurrent(int width, int height, bool fullScreen);
    static void ClearQuit();
};

}  // namespace engine
