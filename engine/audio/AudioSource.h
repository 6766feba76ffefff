#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace engine {

// Plays a clip on a scene object. Playback runs on real (unscaled) time, so pausing the game does not
// pause the sound; whether a source still plays is decided by its own clock, not by the sound card,
// so headless runs give the same answers every time. Enabling a source with playOnAwake starts it;
// disabling it stops it. Its gain is volume x the output group's gain from the AudioMixer.
class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    void Reflect(FieldVisitor& v) override;

    // The clip set or named in the scene; one named in the scene is loaded when first asked for.
    const std::shared_ptr<AudioClip>& clip();
    // The clip's name without loading it: the scene's resource path ends in it.
    std::string clipName() const;
    // Takes effect at the next Play; the clip playing now goes on.
    void SetClip(std::shared_ptr<AudioClip> clip);

    bool loop = false;
    float volume = 1;  // 0..1
    bool playOnAwake = true;
    bool mute = false;
    std::string outputGroup;  // an AudioMixer group; empty is Master

    // Starts the clip from the beginning (replacing what the source itself plays; one-shots go on).
    void Play();
    // Stops the clip and every one-shot.
    void Stop();
    void Pause();
    void UnPause();
    // Plays a clip once on top of whatever plays, at volume x volumeScale.
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1);

    // The clip or a one-shot is audible (a paused clip is not).
    bool isPlaying() const;
    // One-shots still sounding.
    int oneShotCount() const { return int(oneShots_.size()); }
    // Seconds into the clip.
    double time() const { return time_; }

    // Moves volume to `target` over `seconds`, on unscaled time unless `scaledTime`. A new fade replaces
    // the running one; KillFade stops it where it is.
    void FadeTo(float target, float seconds, bool scaledTime = false);
    void KillFade() { fading_ = false; }
    bool fading() const { return fading_; }

    // The gain last sent to the sound output (tests read it).
    float appliedGain() const { return appliedGain_; }

    // Advances every source's clock, fades and gains; once a frame, after the tweens and timers.
    static void TickAll(float unscaledDt, float scaledDt);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct OneShot {
        std::shared_ptr<AudioClip> clip;  // kept until the shot ends, so it is not freed while heard
        int voice;
        double remaining;
        float volumeScale;
    };
    void Tick(float unscaledDt, float scaledDt);
    void TickFade(float dt);
    void ApplyGain();
    float Gain() const;

    std::string clipPath_;
    std::shared_ptr<AudioClip> clip_;
    std::shared_ptr<AudioClip> playingClip_;
    int voice_ = 0;
    bool playing_ = false;
    bool paused_ = false;
    double time_ = 0;
    std::vector<OneShot> oneShots_;
    bool fading_ = false;
    bool fadeScaled_ = false;
    float fadeTarget_ = 0;
    float fadeSpeed_ = 0;
    float appliedGain_ = 0;
    // Every source asks for its group's gain every frame; it changes only with the mixer's version.
    mutable int groupGainVersion_ = -1;
    mutable std::string groupGainOf_;
    mutable float groupGain_ = 1;
};

}  // namespace engine
