#pragma once
#include "engine/math/Vec2.h"
#include "engine/platform/VideoDevice.h"

namespace engine::backend {

// The SDL platform's picture: a window or an offscreen surface drawn by SdlRenderer, with pacing and
// screenshots. It keeps Screen current and carries out its resolution requests.
class SdlVideo : public VideoDevice {
public:
    void Open(const VideoOptions& options) override;
    void Close() override;
    bool isOpen() const override;
    void Draw() override;
    void Present() override;
    bool SaveScreenshot(const std::string& path) override;
    // A frame has been presented since Open.
    bool firstFrameShown() const;

    // Window coordinates (as SDL reports mouse positions) to screen pixels of the game area:
    // origin top-left, y down, the space of the UI's pointer events and of Camera::WorldToScreenPoint.
    static Vec2 WindowToGame(float x, float y);
    // Normalised touch coordinates (0..1 of the window) to the same screen pixels.
    static Vec2 TouchToGame(float x, float y);
};

}  // namespace engine::backend
