#pragma once
#include "engine/platform/NullAudioDevice.h"
#include "engine/platform/NullVideoDevice.h"
#include "engine/platform/NullVirtualPad.h"
#include "engine/platform/Platform.h"

namespace engine {

// The platform of a program that installed none (tests): nothing to pump, a pref folder under the
// temporary folder, an English system, silent audio and no picture.
class NullPlatform : public Platform {
public:
    void PumpEvents() override {}
    bool QuitRequested() const override;
    std::string PrefFolder() override;
    Locale PreferredLocale() override { return {"en", "US"}; }
    AudioDevice& audio() override { return audio_; }
    VideoDevice& video() override { return video_; }
    VirtualPad& virtualPad() override { return pad_; }

private:
    NullAudioDevice audio_;
    NullVideoDevice video_;
    NullVirtualPad pad_;
};

}  // namespace engine
