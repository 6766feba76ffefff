#include "engine/backend/SdlMixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <map>
#include <vector>

#include "engine/backend/SdlPlatform.h"
#include "engine/log/Log.h"

namespace engine::backend {
namespace {

// A fixed output format: chunks converted for it stay valid across a reopen of the device.
constexpr int kRate = 48000;
constexpr int kChannels = 2;
constexpr int kBufferFrames = 1024;
constexpr int kFirstChannelCount = 32;

struct Voice {
    int channel;
    int clip;
    bool loop;
    float gain;
    bool paused;
};

struct State {
    bool open = false;
    int listener = 0;
    int reopens = 0;
    int nextClip = 1;
    int nextVoice = 1;
    std::map<int, Mix_Chunk*> clips;
    std::map<int, Voice> voices;
    std::vector<int> channelOwner;  // voice id per mixer channel, 0 when free
};

State& state() {
    static State s;
    return s;
}

bool OpenDevice(const char* driver) {
    if (driver) SDL_SetHint(SDL_HINT_AUDIODRIVER, driver);
    if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, kChannels, kBufferFrames, nullptr, 0) == 0) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

int Volume(float gain) { return int(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }

bool Alive(int voice) {
    auto it = state().voices.find(voice);
    return it != state().voices.end() && state().channelOwner[size_t(it->second.channel)] == voice;
}

int FreeChannel() {
    State& s = state();
    for (size_t ch = 0; ch < s.channelOwner.size(); ++ch) {
        int owner = s.channelOwner[ch];
        bool pausedVoice = owner && s.voices.count(owner) && s.voices[owner].paused;
        if (owner == 0 || (!Mix_Playing(int(ch)) && !pausedVoice)) {
            if (owner) s.voices.erase(owner);
            s.channelOwner[ch] = 0;
            return int(ch);
        }
    }
    size_t grown = s.channelOwner.size() * 2;
    Mix_AllocateChannels(int(grown));
    int first = int(s.channelOwner.size());
    s.channelOwner.resize(grown, 0);
    return first;
}

void Restart(int voiceId, Voice& v) {
    Mix_Volume(v.channel, Volume(v.gain));
    Mix_PlayChannel(v.channel, state().clips[v.clip], v.loop ? -1 : 0);
    if (v.paused) Mix_Pause(v.channel);
    state().channelOwner[size_t(v.channel)] = voiceId;
}

}  // namespace

bool SdlMixer::Open() {
    State& s = state();
    if (s.open) return true;
    bool headless = SdlPlatform::Get().headless();
    s.open = (!headless && OpenDevice(nullptr)) || OpenDevice("dummy");
    if (!s.open) {
        Log::Fault(std::string("No sound output: ") + Mix_GetError());
        return false;
    }
    if (s.channelOwner.empty()) s.channelOwner.assign(kFirstChannelCount, 0);
    Mix_AllocateChannels(int(s.channelOwner.size()));
    return true;
}

void SdlMixer::Close() {
    State& s = state();
    if (!s.open) return;
    Mix_HaltChannel(-1);
    for (auto& [id, chunk] : s.clips) Mix_FreeChunk(chunk);
    s.clips.clear();
    s.voices.clear();
    std::fill(s.channelOwner.begin(), s.channelOwner.end(), 0);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    s.open = false;
}

bool SdlMixer::isOpen() { return state().open; }

void SdlMixer::Install() {
    if (state().listener == 0) state().listener = SdlPlatform::Get().AddEventListener(&SdlMixer::HandleEvent);
}

void SdlMixer::HandleEvent(const SDL_Event& e) {
    if (e.type == SDL_AUDIODEVICEREMOVED && !e.adevice.iscapture && state().open) {
        Log::Fault("The sound device went away; reopening the default one");
        ReopenDevice();
    }
}

int SdlMixer::LoadClip(const std::string& file, double& seconds) {
    if (!Open()) return 0;
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) {
        Log::Fault("Could not read the sound " + file + ": " + Mix_GetError());
        return 0;
    }
    seconds = double(chunk->alen) / (kRate * kChannels * sizeof(Sint16));
    int id = state().nextClip++;
    state().clips[id] = chunk;
    return id;
}

void SdlMixer::FreeClip(int clip) {
    State& s = state();
    auto it = s.clips.find(clip);
    if (it == s.clips.end()) return;
    for (auto& [voiceId, v] : s.voices)
        if (v.clip == clip && Alive(voiceId)) Mix_HaltChannel(v.channel);
    Mix_FreeChunk(it->second);
    s.clips.erase(it);
}

int SdlMixer::Play(int clip, bool loop, float gain) {
    State& s = state();
    if (!s.open || !s.clips.count(clip)) return 0;
    int channel = FreeChannel();
    int id = s.nextVoice++;
    s.voices[id] = {channel, clip, loop, gain, false};
    Restart(id, s.voices[id]);
    return id;
}

void SdlMixer::SetGain(int voice, float gain) {
    if (!Alive(voice)) return;
    Voice& v = state().voices[voice];
    v.gain = gain;
    Mix_Volume(v.channel, Volume(gain));
}

float SdlMixer::Gain(int voice) { return Alive(voice) ? state().voices[voice].gain : 0.0f; }

void SdlMixer::Stop(int voice) {
    if (!Alive(voice)) return;
    Voice v = state().voices[voice];
    Mix_HaltChannel(v.channel);
    state().channelOwner[size_t(v.channel)] = 0;
    state().voices.erase(voice);
}

void SdlMixer::Pause(int voice) {
    if (!Alive(voice)) return;
    state().voices[voice].paused = true;
    Mix_Pause(state().voices[voice].channel);
}

void SdlMixer::Resume(int voice) {
    if (!Alive(voice)) return;
    state().voices[voice].paused = false;
    Mix_Resume(state().voices[voice].channel);
}

void SdlMixer::ReopenDevice() {
    State& s = state();
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    s.open = false;
    ++s.reopens;
    if (!Open()) return;
    std::fill(s.channelOwner.begin(), s.channelOwner.end(), 0);
    for (auto it = s.voices.begin(); it != s.voices.end();) {
        if (!it->second.loop) {
            it = s.voices.erase(it);
            continue;
        }
        Restart(it->first, it->second);
        ++it;
    }
}

int SdlMixer::reopenCount() { return state().reopens; }

}  // namespace engine::backend
