/*
 * Plays one main clip plus overlapping one-shots per source, and keeps its own clock to decide
 * when each has ended. Sources register themselves in a list that TickAll walks; each tick moves
 * the fade, advances the clocks, drops what has finished and sends a changed gain to the device.
 * Volume, mute and group are plain fields, so a new value reaches sounds already playing at the
 * next tick, not when it is set.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioMixer.h"
#include "engine/log/Log.h"
#include "engine/platform/AudioDevice.h"
#include "engine/platform/Platform.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"

namespace engine {

HOMEWARD_COMPONENT(AudioSource);

namespace {

// Plain pointers: the constructor adds and the destructor removes, so no source may be created or
// destroyed while TickAll is walking the list.
std::vector<AudioSource*>& sources() {
    static std::vector<AudioSource*> all;
    return all;
}

AudioDevice& Device() { return Platform::Current().audio(); }

}  // namespace

AudioSource::AudioSource() { sources().push_back(this); }

AudioSource::~AudioSource() {
    Stop();
    auto& all = sources();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

void AudioSource::Reflect(FieldVisitor& v) {
    // A path checked when the clip is first needed, not when the scene loads: clips load on first use.
    v.Field("clip", clipPath_);
    v.Field("loop", loop);
    v.Field("volume", volume);
    v.Field("playOnAwake", playOnAwake);
    v.Field("mute", mute);
    v.Field("outputGroup", outputGroup);
}

const std::shared_ptr<AudioClip>& AudioSource::clip() {
    if (!clip_ && !clipPath_.empty()) {
        clip_ = AudioClip::Load(clipPath_);
        // Tried once: a missing file is said once and not looked for again.
        if (!clip_) {
            Log::Fault("No sound clip \"" + clipPath_ + "\" for " + (gameObject() ? gameObject()->name : "a source"));
            // With the path empty the test above fails from now on, and clipName returns an empty
            // string.
            clipPath_.clear();
        }
    }
    return clip_;
}

std::string AudioSource::clipName() const {
    if (clip_) return clip_->name();
    size_t slash = clipPath_.find_last_of('/');
    return slash == std::string::npos ? clipPath_ : clipPath_.substr(slash + 1);
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    clip_ = std::move(clip);
    clipPath_.clear();
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip()) Play();
}

void AudioSource::OnDisable() { Stop(); }

float AudioSource::Gain() const {
    if (mute) return 0;
    const AudioMixer& mixer = AudioMixer::Main();
    // The group name is compared too, because outputGroup can change without the mixer's version
    // moving.
    if (groupGainVersion_ != mixer.version() || groupGainOf_ != outputGroup) {
        groupGain_ = mixer.GroupGain(outputGroup);
        groupGainVersion_ = mixer.version();
        groupGainOf_ = outputGroup;
    }
    return std::clamp(volume, 0.0f, 1.0f) * groupGain_;
}

void AudioSource::Play() {
    Device().Stop(voice_);
    voice_ = 0;
    playing_ = paused_ = false;
    time_ = 0;
    playingClip_.reset();
    if (!clip()) return;
    // A second hold on the clip, so that SetClip cannot free it while its voice sounds.
    playingClip_ = clip_;
    appliedGain_ = Gain();
    voice_ = Device().Play(clip_->handle(), loop, appliedGain_);
    playing_ = true;
}

void AudioSource::Stop() {
    Device().Stop(voice_);
    for (const OneShot& shot : oneShots_) Device().Stop(shot.voice);
    oneShots_.clear();
    voice_ = 0;
    playing_ = paused_ = false;
    time_ = 0;
    playingClip_.reset();
}

// playing_ stays true, so paused_ is only ever set on a started clip. Tick stops the clip's clock
// meanwhile, and one-shots go on.
void AudioSource::Pause() {
    if (!playing_) return;
    paused_ = true;
    Device().Pause(voice_);
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    Device().Resume(voice_);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& shot, float volumeScale) {
    if (!shot) return;
    int voice = Device().Play(shot->handle(), false, Gain() * volumeScale);
    oneShots_.push_back({shot, voice, shot->length(), volumeScale});
}

bool AudioSource::isPlaying() const { return (playing_ && !paused_) || !oneShots_.empty(); }

void AudioSource::FadeTo(float target, float seconds, bool scaledTime) {
    fadeTarget_ = std::clamp(target, 0.0f, 1.0f);
    fadeScaled_ = scaledTime;
    if (seconds <= 0) {
        volume = fadeTarget_;
        fading_ = false;
        return;
    }
    // The early return above keeps a zero time out of this division. From volume 1 to 0.25 over 3
    // seconds the speed is 0.75 / 3 = 0.25 a second.
    fadeSpeed_ = std::abs(fadeTarget_ - volume) / seconds;
    fading_ = true;
}

void AudioSource::TickFade(float dt) {
    if (!fading_) return;
    float step = fadeSpeed_ * dt;
    // The last step lands on the target instead of passing it; a fade to the current volume has
    // speed 0 and ends here on its first tick.
    if (std::abs(fadeTarget_ - volume) <= step) {
        volume = fadeTarget_;
        fading_ = false;
    } else {
        volume += fadeTarget_ > volume ? step : -step;
    }
}

void AudioSource::Tick(float unscaledDt, float scaledDt) {
    TickFade(fadeScaled_ ? scaledDt : unscaledDt);
    if (playing_ && !paused_) {
        time_ += unscaledDt;
        double length = playingClip_ ? playingClip_->length() : 0;
        // A 3 second loop at 2.9 plus 0.2 goes on at 0.1. A clip of length 0 is not looped: it
        // takes the other branch and ends at once.
        if (loop && length > 0) time_ = std::fmod(time_, length);
        else if (time_ >= length) {
            Device().Stop(voice_);
            voice_ = 0;
            playing_ = false;
            time_ = 0;
            playingClip_.reset();
        }
    }
    for (OneShot& shot : oneShots_) shot.remaining -= unscaledDt;
    // remove_if calls this once per shot, so each ended voice is stopped once, before its clip is
    // let go.
    auto ended = [](const OneShot& s) {
        if (s.remaining > 0) return false;
        Device().Stop(s.voice);
        return true;
    };
    oneShots_.erase(std::remove_if(oneShots_.begin(), oneShots_.end(), ended), oneShots_.end());
    ApplyGain();
}

void AudioSource::ApplyGain() {
    float gain = Gain();
    if (gain == appliedGain_) return;
    appliedGain_ = gain;
    Device().SetGain(voice_, gain);
    for (const OneShot& shot : oneShots_) Device().SetGain(shot.voice, gain * shot.volumeScale);
}

void AudioSource::TickAll(float unscaledDt, float scaledDt) {
    for (AudioSource* s : sources()) s->Tick(unscaledDt, scaledDt);
}

}  // namespace engine
