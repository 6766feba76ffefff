#pragma once
#include <string>

#include "engine/platform/AudioDevice.h"

union SDL_Event;

namespace engine::backend {

// Sound output through SDL2_mixer. Short clips are decoded whole, each on a thread of its own while
// the game goes on (a scene's sounds would hold up its first frame), and play on mixer channels of
// their own; a sound played before its clip is ready starts on the first frame after. Long OGG clips
// (music) are decoded a little at a time as they play, so a level's music costs a decoder per
// playing track, not its decoded length. Any number of sounds fade against each other.
// A voice id names one playing sound; calls on a voice that has ended do nothing.
// Without a sound device the game plays on silently through SDL's dummy driver, with one line in the
// log; a device that goes away or comes back is reopened, the music goes on where it was and loops
// start again. A headless run hears nothing, so it opens no output and decodes nothing: its OGG clips
// are only measured, and its voices are kept until stopped. The SDL platform's audio device.
class SdlMixer : public AudioDevice {
public:
    // Opens the default output device (the dummy one when no device works; none when the platform
    // is headless). Safe to call twice.
    static bool Open();
    // Open() with the choice made: a real device when `wantDevice` (falling back to the dummy one).
    static bool OpenFor(bool wantDevice);
    static void Close();
    static bool isOpen();
    // The output is SDL's dummy driver: nothing is heard.
    static bool silent();
    // SDL's audio runs (a headless run starts it only for a clip that must be decoded to be measured).
    static bool audioStarted();
    // Registers with the platform's event pump, to follow sound devices going and coming.
    static void Install();
    static void HandleEvent(const SDL_Event& e);
    // Starts the sounds that were played while their clips were still being decoded and now are
    // (the event pump calls it every frame).
    static void StartDecoded();

    int LoadClip(const std::string& file, double& seconds) override;
    void FreeClip(int clip) override;
    int Play(int clip, bool loop, float gain) override;
    void SetGain(int voice, float gain) override;
    float Gain(int voice) override;
    void Stop(int voice) override;
    void Pause(int voice) override;
    void Resume(int voice) override;

    // Closes and reopens the output; music goes on, looping clips start again, one-shots are dropped.
    static void ReopenDevice();
    static int reopenCount();
    // Clips decoded whole and their bytes, and the music playing from its file now (benchmarks).
    static long long decodedBytes();
    static int streamingVoices();
};

}  // namespace engine::backend
