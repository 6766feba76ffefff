#pragma once
#include <string>

union SDL_Event;

namespace engine::backend {

// Sound output through SDL2_mixer. Clips are decoded whole into memory and every sound plays on a
// mixer channel of its own, so any number of sources can fade against each other. A voice id names
// one playing sound; calls on a voice that has ended do nothing. Headless programs get SDL's dummy
// driver, so the same code runs without a sound card. No SDL types here: engine/audio uses it.
class SdlMixer {
public:
    // Opens the default output device (the dummy one when the platform is headless or no device
    // works). Safe to call twice.
    static bool Open();
    static void Close();
    static bool isOpen();
    // Registers with the platform's event pump, to reopen the output when its device goes away.
    static void Install();
    static void HandleEvent(const SDL_Event& e);

    // A clip handle, or 0 when the file cannot be read. `seconds` receives its length.
    static int LoadClip(const std::string& file, double& seconds);
    static void FreeClip(int clip);

    // Returns a voice id, 0 when nothing could be started.
    static int Play(int clip, bool loop, float gain);
    static void SetGain(int voice, float gain);
    static float Gain(int voice);  // what the voice was last given (tests read it)
    static void Stop(int voice);
    static void Pause(int voice);
    static void Resume(int voice);

    // Closes and reopens the output; looping voices start again, one-shots are dropped.
    static void ReopenDevice();
    static int reopenCount();
};

}  // namespace engine::backend
