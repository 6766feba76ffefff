#pragma once
#include <map>
#include <string>
#include <vector>

namespace engine {

// Groups that sources send their sound to, each with a volume in decibels that multiplies with its
// parents' ("Master" is the root), and parameters exposed by name that set a group's volume. Every
// value set is also kept in order, so a test can read what the mixer received.
class AudioMixer {
public:
    struct Received {
        std::string parameter;
        float decibels;
    };

    static AudioMixer& Main();

    AudioMixer();
    // A new group under `parent` (which must exist) at `decibels`; adding an existing group does nothing.
    // A group no parameter sets keeps its level: a fixed trim over the ones the settings turn.
    void AddGroup(const std::string& name, const std::string& parent = "Master", float decibels = 0);
    bool HasGroup(const std::string& name) const;
    // `parameter` sets the volume of `group`.
    void ExposeParameter(const std::string& parameter, const std::string& group);

    // False when no parameter has that name.
    bool SetFloat(const std::string& parameter, float decibels);
    bool GetFloat(const std::string& parameter, float& decibels) const;

    // Linear gain of a group, its parents included; an unknown or empty group is Master.
    float GroupGain(const std::string& group) const;
    const std::vector<Received>& received() const { return received_; }
    // Changes with every value set, so sources know when to refresh their gain.
    int version() const { return version_; }

    // Back to a lone Master group at 0 dB, nothing exposed, nothing received.
    void Reset();

    // -80 dB and below is silence.
    static float DecibelsToGain(float decibels);

private:
    struct Group {
        std::string parent;
        float decibels = 0;
    };
    std::map<std::string, Group> groups_;
    std::map<std::string, std::string> parameters_;
    std::vector<Received> received_;
    int version_ = 0;
};

}  // namespace engine
