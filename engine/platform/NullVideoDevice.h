#pragma once
#include "engine/platform/VideoDevice.h"

namespace engine {

// No picture: the screen is the asked size (1920x1080 by default) and nothing is drawn.
class NullVideoDevice : public VideoDevice {
public:
    void Open(const VideoOptions& options) override;
    void Close() override { open_ = false; }
    bool isOpen() const override { return open_; }
    void Draw() override {}
    void Present() override {}
    bool SaveScreenshot(const std::string& path) override;

private:
    bool open_ = false;
};

}  // namespace engine
