#pragma once
#include <optional>
#include <string>

namespace engine {

struct VideoOptions {
    bool headless = false;  // draw offscreen, no window
    int width = 0;          // 0 = stored resolution, else the desktop (window) or 1920 (headless)
    int height = 0;
    std::optional<bool> fullscreen;  // overrides the stored display setting for this run
    bool pace = true;                // wait out the frame in Present when vsync does not (benchmarks turn it off)
    bool vsync = true;               // present on the display's refresh (benchmarks turn it off to see a frame's cost)
    std::string cacheFolder;         // rasterised pictures between runs; empty = "cache" in the per-user folder
};

// The picture: a window or an offscreen surface that the frame's draw fills. It keeps Screen current.
class VideoDevice {
public:
    virtual ~VideoDevice() = default;

    virtual void Open(const VideoOptions& options) = 0;
    virtual void Close() = 0;
    virtual bool isOpen() const = 0;
    // Draws the frame: the main camera's view of the world, then the canvases over it.
    virtual void Draw() = 0;
    // Shows the frame; waits out the rest of the frame when vsync does not hold the pace.
    virtual void Present() = 0;
    // Writes the last drawn frame as PNG. False when nothing could be written.
    virtual bool SaveScreenshot(const std::string& path) = 0;
};

}  // namespace engine
