#pragma once
#include <optional>
#include <string>

namespace engine {

// What one run of the program does; filled from the command line.
struct RunOptions {
    // Beyond 8K the video driver fails (or the offscreen frame alone takes gigabytes).
    static constexpr int kMaxWindowWidth = 7680;
    static constexpr int kMaxWindowHeight = 4320;
    // A run of more than about eleven days is a typing mistake, not a wish.
    static constexpr double kMinSeconds = 0.001;
    static constexpr double kMaxSeconds = 1e6;

    std::string scene;      // scene name under assets/Scenes
    std::string sceneFile;  // or a scene file anywhere
    bool headless = false;
    std::optional<double> seconds;
    std::optional<long long> frames;
    float fixedDt = 1.f / 60.f;
    unsigned seed = 1;
    std::string inputScript;
    std::string trace;
    int sampleEvery = 30;
    std::string dump;
    std::string store;     // key-value store folder; empty = the per-user pref folder
    std::string language;  // "zh", "en", "ja" or empty for the stored/system one
    bool touch = false;
    std::string screenshot;          // PNG path
    long long screenshotFrame = -1;  // -1 = the last frame
    int windowWidth = 0;             // 0 = stored or desktop size
    int windowHeight = 0;
    std::optional<bool> fullscreen;    // command-line override of the stored display setting
    std::optional<float> renderScale;  // the world drawn at this fraction of the screen's size (0.25..1)
    bool uncapped = false;             // no frame cap: neither vsync nor our own pacing (for measuring)
    // The program ends with the run: once everything is written, the teardown is left to the system
    // (the OpenGL context alone takes a few hundredths of a second to take down, and a headless run
    // that is one of many pays for freeing what the system frees anyway).
    bool endsProcess = false;
};

}  // namespace engine
