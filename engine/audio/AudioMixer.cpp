/*
 * Keeps a tree of volume groups linked by parent name and works out a group's linear gain by
 * multiplying along its chain of parents. Parameters are a second map from name to group, so
 * SetFloat and GetFloat look up twice and fail if either step finds nothing. A change to the
 * groups raises the version, which tells callers that a gain they kept is stale.
 */
#include "engine/audio/AudioMixer.h"

#include <cmath>

namespace engine {

AudioMixer& AudioMixer::Main() {
    static AudioMixer mixer;
    return mixer;
}

AudioMixer::AudioMixer() { Reset(); }

void AudioMixer::AddGroup(const std::string& name, const std::string& parent, float decibels) {
    if (groups_.count(name) || !groups_.count(parent)) return;
    groups_[name] = {parent, decibels};
    ++version_;
}

bool AudioMixer::HasGroup(const std::string& name) const { return groups_.count(name) > 0; }

// The group is not checked here, so it may be added later; until then SetFloat and GetFloat return
// false.
void AudioMixer::ExposeParameter(const std::string& parameter, const std::string& group) {
    parameters_[parameter] = group;
}

bool AudioMixer::SetFloat(const std::string& parameter, float decibels) {
    auto it = parameters_.find(parameter);
    if (it == parameters_.end() || !groups_.count(it->second)) return false;
    groups_[it->second].decibels = decibels;
    received_.push_back({parameter, decibels});
    ++version_;
    return true;
}

bool AudioMixer::GetFloat(const std::string& parameter, float& decibels) const {
    auto it = parameters_.find(parameter);
    if (it == parameters_.end() || !groups_.count(it->second)) return false;
    decibels = groups_.at(it->second).decibels;
    return true;
}

float AudioMixer::GroupGain(const std::string& group) const {
    auto it = groups_.find(group.empty() ? "Master" : group);
    if (it == groups_.end()) it = groups_.find("Master");
    float gain = 1;
    // Walks up to Master, whose parent is empty.
    while (it != groups_.end()) {
        // A group at -20 dB under a Master at -20 dB gives 0.1 x 0.1 = 0.01.
        gain *= DecibelsToGain(it->second.decibels);
        it = groups_.find(it->second.parent);
    }
    return gain;
}

void AudioMixer::Reset() {
    groups_.clear();
    groups_["Master"] = {"", 0};
    parameters_.clear();
    received_.clear();
    // Raised, not set back to zero: a source comparing versions could otherwise take its old gain
    // for current.
    ++version_;
}

float AudioMixer::DecibelsToGain(float decibels) {
    if (decibels <= -80) return 0;
    return std::pow(10.0f, decibels / 20.0f);
}

}  // namespace engine
