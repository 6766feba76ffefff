#pragma once
#include <map>

#include "engine/platform/AudioDevice.h"

namespace engine {

// Silence that keeps the books: clips of readable files load (with no length), voices remember their
// gain until stopped, so sources behave as with a sound card.
class NullAudioDevice : public AudioDevice {
public:
    int LoadClip(const std::string& file, double& seconds) override;
    void FreeClip(int) override {}
    int Play(int clip, bool loop, float gain) override;
    void SetGain(int voice, float gain) override;
    float Gain(int voice) override;
    void Stop(int voice) override { gains_.erase(voice); }
    void Pause(int) override {}
    void Resume(int) override {}

private:
    int nextClip_ = 1;
    int nextVoice_ = 1;
    std::map<int, float> gains_;
};

}  // namespace engine
