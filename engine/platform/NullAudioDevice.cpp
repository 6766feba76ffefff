/*
 * Hands out clip and voice numbers counting up from 1, which leaves 0 to mean failure, and records
 * a gain for each voice.
 */
#include "engine/platform/NullAudioDevice.h"

#include <filesystem>
#include <system_error>

namespace engine {

int NullAudioDevice::LoadClip(const std::string& file, double& seconds) {
    seconds = 0;
    std::error_code ec;
    return std::filesystem::is_regular_file(file, ec) ? nextClip_++ : 0;
}

int NullAudioDevice::Play(int clip, bool, float gain) {
    if (clip == 0) return 0;
    int voice = nextVoice_++;
    gains_[voice] = gain;
    return voice;
}

void NullAudioDevice::SetGain(int voice, float gain) {
    auto it = gains_.find(voice);
    // Looked up rather than indexed, because gains_[voice] would bring a stopped voice back.
    if (it != gains_.end()) it->second = gain;
}

float NullAudioDevice::Gain(int voice) {
    auto it = gains_.find(voice);
    return it == gains_.end() ? 0.0f : it->second;
}

}  // namespace engine
