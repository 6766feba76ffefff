#pragma once
#include <string>

#include "engine/platform/AudioDevice.h"

union SDL_Event;

namespace engine::backend {

// Sound output through SDL2_mixer. Clips are decoded whole into memory and every sound plays on a
// mixer channel of its own, so any number of sources can fade against each other. A voice id names
// one playing sound; calls on a voice that has ended do nothing. Headless programs get SDL's dummy
// driver, so the same code runs without a sound card. The SDL platform's audio device.
class SdlMixer : public AudioDevice {
public:
    // Opens the default output device (the dummy one when the platform is headless or no device
    // works). Safe to call twice.
    static bool Open();
    static void Close();
    static bool isOpen();
    // Registers with the platform's event pump, to reopen the output when its device goes away.
    static void Install();
    static void HandleEvent(const SDL_Event& e);

    int LoadClip(const std::string& file, double& seconds) override;
    void FreeClip(int clip) override;
    int Play(int clip, bool loop, float gain) override;
    void SetGain(int voice, float gain) override;
    float Gain(int voice) override;
    void Stop(int voice) override;
    void Pause(int voice) override;
    void Resume(int voice) override;

    // Closes and reopens the output; looping voices start again, one-shots are dropped.
    static void ReopenDevice();
    static int reopenCount();
};

}  // namespace engine::backend
