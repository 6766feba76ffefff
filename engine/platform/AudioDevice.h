#pragma once
#include <string>

namespace engine {

// Sound output as engine/audio needs it. Clips are loaded whole; every sound plays as a voice of its
// own, so any number of sources can fade against each other. A voice id names one playing sound;
// calls on a voice that has ended do nothing.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // A clip handle, or 0 when the file cannot be read. `seconds` receives its length.
    virtual int LoadClip(const std::string& file, double& seconds) = 0;
    virtual void FreeClip(int clip) = 0;

    // Returns a voice id, 0 when nothing could be started.
    virtual int Play(int clip, bool loop, float gain) = 0;
    virtual void SetGain(int voice, float gain) = 0;
    // What the voice was last given; 0 once it has ended.
    virtual float Gain(int voice) = 0;
    virtual void Stop(int voice) = 0;
    virtual void Pause(int voice) = 0;
    virtual void Resume(int voice) = 0;
};

}  // namespace engine
