/*
 * Passes the asked size to Screen, replacing width and height separately when not positive, so
 * 800x0 becomes 800x1080; a screenshot logs a fault and fails.
 */
#include "engine/platform/NullVideoDevice.h"

#include "engine/log/Log.h"
#include "engine/platform/Screen.h"

namespace engine {

void NullVideoDevice::Open(const VideoOptions& options) {
    open_ = true;
    Screen::SetCurrent(options.width > 0 ? options.width : 1920, options.height > 0 ? options.height : 1080, false);
}

bool NullVideoDevice::SaveScreenshot(const std::string& path) {
    Log::Fault("Cannot write screenshot " + path + ": this platform draws no picture");
    return false;
}

}  // namespace engine
