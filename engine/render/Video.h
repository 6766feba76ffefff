#pragma once
#include <optional>
#include <string>

#include "engine/math/Vec2.h"

namespace engine {

struct VideoOptions {
    bool headless = false;            // draw offscreen, no window
    int width = 0;                    // 0 = stored resolution, else the desktop (window) or 1920 (headless)
    int height = 0;
    std::optional<bool> fullscreen;   // overrides the stored display setting for this run
    bool pace = true;                 // wait out the frame in Present when vsync does not (benchmarks turn it off)
    bool vsync = true;                // present on the display's refresh (benchmarks turn it off to see a frame's cost)
    std::string cacheFolder;          // rasterised pictures between runs; empty = "cache" in the per-user folder
};

// The picture side of the program, as the runner sees it. Implemented by the SDL backend
// (engine/backend/Video.cpp); this header stays free of SDL.
class Video {
public:
    static void Open(const VideoOptions& options);
    static void Close();
    static bool isOpen();
    // Draws the scene once per frame: FrameLoop hook (Draw, 100, "draw").
    static void InstallFrameHook();
    // Polls the window system and hands events to the listeners of the platform.
    static void PumpEvents();
    static bool QuitRequested();
    // Shows the frame; waits out the rest of the frame when vsync does not hold the pace.
    static void Present();
    // Writes the last drawn frame as PNG. False when nothing could be written.
    static bool SaveScreenshot(const std::string& path);
    // Window coordinates (as SDL reports mouse positions) to screen pixels of the game area:
    // origin top-left, y down, the space of the UI's pointer events and of Camera::WorldToScreenPoint.
    static Vec2 WindowToGame(float x, float y);
    // Normalised touch coordinates (0..1 of the window) to the same screen pixels.
    static Vec2 TouchToGame(float x, float y);
};

}  // namespace engine
