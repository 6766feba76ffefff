#include "engine/backend/SdlMixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstring>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/backend/SdlMixerLibrary.h"
#include "engine/backend/SdlMixerStream.h"
#include "engine/backend/SdlPlatform.h"
#include "engine/log/Log.h"

namespace engine::backend {
namespace {

// A fixed output format: chunks converted for it stay valid across a reopen of the device.
constexpr int kRate = 44100;
constexpr int kChannels = 2;
constexpr int kBufferFrames = 1024;
constexpr int kFirstChannelCount = 32;
// OGG clips longer than this play from their file; shorter ones are decoded whole.
constexpr double kStreamSeconds = 10;

struct Clip {
    std::string file;
    Mix_Chunk* chunk = nullptr;  // decoded on first play when the device was closed at load
    bool streamed = false;
    // Being decoded off the game thread: a scene's sounds would hold up its first frame.
    std::shared_future<Mix_Chunk*> decoding;
};

struct Voice {
    int channel = -1;      // -1 for music playing from its file, and for every voice of a headless run
    bool unheard = false;  // a headless run's: kept until stopped, never mixed
    int clip = 0;
    bool loop = false;
    float gain = 0;
    bool paused = false;
    bool waiting = false;  // its clip is still being decoded: it starts once that is done
    std::unique_ptr<SdlMixerStream> stream;
};

struct State {
    bool open = false;
    // SDL's output runs. A headless run opens none unless a clip must be decoded to be measured.
    bool device = false;
    bool silent = false;
    // A headless run hears nothing: its clips are measured, not decoded, and its voices never mixed.
    bool headless = false;
    // A headless run's measured OGG files: a sound played again is not read again.
    std::map<std::string, std::pair<double, int>> measured;
    int listener = 0;
    int reopens = 0;
    int nextClip = 1;
    int nextVoice = 1;
    std::map<int, Clip> clips;
    std::map<int, Voice> voices;
    std::vector<int> channelOwner;  // voice id per mixer channel, 0 when free
    // The sound thread reads the voices; the game thread changes the map and the streamed voices under
    // this lock, and never calls SDL_mixer while holding it (the sound thread holds SDL's lock while it
    // waits for this one).
    std::mutex streams;
};

// Never destroyed: clips held by other statics are freed from their destructors at exit, in an
// order nobody controls, and must still find the state.
State& state() {
    static State* s = new State;
    return *s;
}

// Only once an output is open: opening one opened the library.
const SdlMixerLibrary& Mix() { return *SdlMixerLibrary::Get(); }

int Volume(float gain) { return int(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }

// Runs on SDL's sound thread, before the channels are mixed on top.
void MixStreams(void*, Uint8* out, int bytes) {
    std::memset(out, 0, size_t(bytes));
    State& s = state();
    std::lock_guard<std::mutex> lock(s.streams);
    for (auto& [id, v] : s.voices)
        if (v.stream && !v.paused) v.stream->MixInto(out, bytes, Volume(v.gain));
}

bool TryOpenDevice(bool dummy) {
    // The override wins over an SDL_AUDIODRIVER that names a driver that does not work.
    if (dummy) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    else SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (!SdlMixerLibrary::Get()) {
        SDL_SetError("libSDL2_mixer-2.0.so.0 could not be opened");
        return false;
    }
    if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix().OpenAudioDevice(kRate, AUDIO_S16SYS, kChannels, kBufferFrames, nullptr, 0) == 0) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

bool OpenDevice(bool dummy) {
    State& s = state();
    s.device = TryOpenDevice(dummy);
    // Starting the audio subsystem announces the devices it finds as just added. Taken for a device
    // plugged in while silent, that would reopen the output on every frame, each reopen posting the
    // next (the dummy driver's device, too): a frame of 70 ms in a window without sound.
    SDL_FlushEvents(SDL_AUDIODEVICEADDED, SDL_AUDIODEVICEREMOVED);
    if (!s.device) return false;
    if (s.channelOwner.empty()) s.channelOwner.assign(kFirstChannelCount, 0);
    Mix().AllocateChannels(int(s.channelOwner.size()));
    Mix().HookMusic(&MixStreams, nullptr);
    return true;
}

void CloseDevice() {
    State& s = state();
    if (s.device) {
        Mix().HookMusic(nullptr, nullptr);
        Mix().HaltChannel(-1);
        Mix().CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    s.device = false;
    s.open = false;
}

bool OnDummyDriver() {
    const char* driver = SDL_GetCurrentAudioDriver();
    return driver && std::strcmp(driver, "dummy") == 0;
}

bool Alive(int voice) {
    State& s = state();
    auto it = s.voices.find(voice);
    if (it == s.voices.end()) return false;
    if (it->second.unheard || it->second.waiting) return true;
    if (it->second.stream) return !it->second.stream->ended();
    return it->second.channel >= 0 && s.channelOwner[size_t(it->second.channel)] == voice;
}

void Forget(int voice) {
    std::lock_guard<std::mutex> lock(state().streams);
    state().voices.erase(voice);
}

int FreeChannel() {
    State& s = state();
    for (size_t ch = 0; ch < s.channelOwner.size(); ++ch) {
        int owner = s.channelOwner[ch];
        bool pausedVoice = owner && s.voices.count(owner) && s.voices[owner].paused;
        if (owner == 0 || (!Mix().Playing(int(ch)) && !pausedVoice)) {
            if (owner) Forget(owner);
            s.channelOwner[ch] = 0;
            return int(ch);
        }
    }
    size_t grown = s.channelOwner.size() * 2;
    Mix().AllocateChannels(int(grown));
    int first = int(s.channelOwner.size());
    s.channelOwner.resize(grown, 0);
    return first;
}

// Streamed music that has played out frees its decoder.
void DropEndedStreams() {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.streams);
    for (auto it = s.voices.begin(); it != s.voices.end();)
        it = it->second.stream && it->second.stream->ended() ? s.voices.erase(it) : std::next(it);
}

// SDL_mixer's decoders are not safe to run twice at once: two loads side by side corrupt the heap
// now and then (4 starts in 200 crashed).
Mix_Chunk* Decode(const std::string& file) {
    static std::mutex one;
    std::lock_guard<std::mutex> lock(one);
    return Mix().LoadWAV_RW(SDL_RWFromFile(file.c_str(), "rb"), 1);
}

// Waits for the clip's decode, when one is still under way.
void Settle(Clip& clip) {
    if (!clip.decoding.valid()) return;
    clip.chunk = clip.decoding.get();
    clip.decoding = {};
    if (!clip.chunk && state().open) Log::Fault("Could not read the sound " + clip.file);
}

// A clip whose file was read while no device was open is decoded now.
Mix_Chunk* Chunk(Clip& clip) {
    Settle(clip);
    if (!clip.chunk && state().open) clip.chunk = Decode(clip.file);
    return clip.chunk;
}

void SettleAll() {
    for (auto& [id, clip] : state().clips) Settle(clip);
}

bool Decoding(const Clip& clip) {
    return clip.decoding.valid() && clip.decoding.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

void StartOnChannel(int voiceId, Voice& v) {
    Mix().Volume(v.channel, Volume(v.gain));
    Mix().PlayChannelTimed(v.channel, Chunk(state().clips[v.clip]), v.loop ? -1 : 0, -1);
    if (v.paused) Mix().Pause(v.channel);
    state().channelOwner[size_t(v.channel)] = voiceId;
}

// Sounds played before their clips were decoded start as soon as they are.
void StartWaiting(bool evenIfDecoding) {
    State& s = state();
    for (auto& [id, v] : s.voices) {
        if (!v.waiting || (!evenIfDecoding && Decoding(s.clips[v.clip]))) continue;
        v.waiting = false;
        if (!Chunk(s.clips[v.clip])) continue;
        v.channel = FreeChannel();
        StartOnChannel(id, v);
    }
}

// The file's length and rate (a negative length when it is no OGG file).
std::pair<double, int> Measure(const std::string& file) {
    State& s = state();
    if (auto it = s.measured.find(file); it != s.measured.end()) return it->second;
    int rate = 0;
    std::pair<double, int> found{SdlMixerStream::Length(file, &rate), rate};
    if (s.headless) s.measured[file] = found;
    return found;
}

// Silence is said once, when it starts; so is the sound coming back.
void SetSilent(bool silent, const std::string& why) {
    State& s = state();
    if (silent && !s.silent) Log::Fault("No sound device (" + why + "): the game plays on without sound");
    if (!silent && s.silent) Log::Write("A sound device is there again: the game is heard");
    s.silent = silent;
}

}  // namespace

bool SdlMixer::Open() { return OpenFor(!SdlPlatform::Get().headless()); }

bool SdlMixer::OpenFor(bool wantDevice) {
    State& s = state();
    if (s.open) return true;
    s.headless = !wantDevice;
    if (s.headless) {
        // Nothing is heard and the clips are only measured: no output to start.
        s.silent = true;
        s.open = true;
    } else if (OpenDevice(false)) {
        s.open = true;
        if (OnDummyDriver()) SetSilent(true, "SDL_AUDIODRIVER is dummy");
        else SetSilent(false, "");
    } else {
        SetSilent(true, SDL_GetError());
        s.open = OpenDevice(true);
    }
    if (!s.open) Log::Fault(std::string("No sound output at all: ") + SDL_GetError());
    return s.open;
}

void SdlMixer::Close() {
    State& s = state();
    if (!s.open) return;
    SettleAll();
    CloseDevice();
    for (auto& [id, clip] : s.clips)
        if (clip.chunk) Mix().FreeChunk(clip.chunk);
    s.clips.clear();
    {
        std::lock_guard<std::mutex> lock(s.streams);
        s.voices.clear();
    }
    std::fill(s.channelOwner.begin(), s.channelOwner.end(), 0);
}

bool SdlMixer::isOpen() { return state().open; }

bool SdlMixer::silent() { return state().silent; }

bool SdlMixer::audioStarted() { return SDL_WasInit(SDL_INIT_AUDIO) != 0; }

void SdlMixer::Install() {
    if (state().listener == 0) state().listener = SdlPlatform::Get().AddEventListener(&SdlMixer::HandleEvent);
}

void SdlMixer::StartDecoded() { StartWaiting(false); }

void SdlMixer::HandleEvent(const SDL_Event& e) {
    State& s = state();
    if (SdlPlatform::Get().headless() || !s.open) return;
    if (e.type == SDL_AUDIODEVICEREMOVED && !e.adevice.iscapture && !s.silent) {
        Log::Fault("The sound device went away; reopening the default one");
        ReopenDevice();
    } else if (e.type == SDL_AUDIODEVICEADDED && !e.adevice.iscapture && s.silent) {
        ReopenDevice();
    }
}

int SdlMixer::LoadClip(const std::string& file, double& seconds) {
    Open();
    Clip clip;
    clip.file = file;
    auto [streamedLength, rate] = Measure(file);
    // At the output's rate the file's own length is the decoded one to the last bit.
    const bool measureOnly = state().headless && streamedLength >= 0 && rate == kRate;
    if (measureOnly) {
        seconds = streamedLength;
    } else if (streamedLength > kStreamSeconds) {
        clip.streamed = true;
        seconds = streamedLength;
    } else if (isOpen() && streamedLength >= 0 && rate == kRate) {
        // The file's own length is the decoded one, so the sound can wait to be decoded.
        seconds = streamedLength;
        clip.decoding = std::async(std::launch::async, [file] { return Decode(file); }).share();
    } else if (isOpen() && (state().device || OpenDevice(true))) {
        // SDL_mixer decodes only for an open output; a headless run opens the dummy one now.
        clip.chunk = Decode(file);
        if (!clip.chunk) {
            Log::Fault("Could not read the sound " + file + ": " + SDL_GetError());
            return 0;
        }
        seconds = double(clip.chunk->alen) / (kRate * kChannels * sizeof(Sint16));
    } else {
        seconds = std::max(streamedLength, 0.0);
    }
    int id = state().nextClip++;
    state().clips[id] = std::move(clip);
    return id;
}

void SdlMixer::FreeClip(int clip) {
    State& s = state();
    auto it = s.clips.find(clip);
    if (it == s.clips.end()) return;
    std::vector<int> playing;
    for (auto& [voiceId, v] : s.voices)
        if (v.clip == clip) playing.push_back(voiceId);
    for (int voiceId : playing) Stop(voiceId);
    Settle(it->second);
    if (it->second.chunk) Mix().FreeChunk(it->second.chunk);
    s.clips.erase(it);
}

int SdlMixer::Play(int clip, bool loop, float gain) {
    State& s = state();
    auto found = s.clips.find(clip);
    if (!s.open || found == s.clips.end()) return 0;
    DropEndedStreams();
    int id = s.nextVoice++;
    Voice v;
    v.clip = clip;
    v.loop = loop;
    v.gain = gain;
    // A headless run only measures, a long clip streams from its file, and a clip still being decoded
    // starts once it is ready; the rest play on a channel of their own at once.
    bool onChannel = false;
    if (s.headless) {
        v.unheard = true;
    } else if (found->second.streamed) {
        v.stream = std::make_unique<SdlMixerStream>(found->second.file, loop, kRate, kChannels);
        if (!v.stream->ok()) {
            Log::Fault("Could not read the music " + found->second.file);
            return 0;
        }
    } else if (Decoding(found->second)) {
        v.waiting = true;
    } else {
        if (!Chunk(found->second)) return 0;
        v.channel = FreeChannel();
        onChannel = true;
    }
    {
        std::lock_guard<std::mutex> lock(s.streams);
        s.voices[id] = std::move(v);
    }
    if (onChannel) StartOnChannel(id, s.voices[id]);
    return id;
}

void SdlMixer::SetGain(int voice, float gain) {
    if (!Alive(voice)) return;
    Voice& v = state().voices[voice];
    {
        std::lock_guard<std::mutex> lock(state().streams);
        v.gain = gain;
    }
    if (v.channel >= 0) Mix().Volume(v.channel, Volume(gain));
}

float SdlMixer::Gain(int voice) { return Alive(voice) ? state().voices[voice].gain : 0.0f; }

void SdlMixer::Stop(int voice) {
    State& s = state();
    auto it = s.voices.find(voice);
    if (it == s.voices.end()) return;
    int channel = it->second.channel;
    if (channel >= 0 && s.channelOwner[size_t(channel)] == voice) {
        Mix().HaltChannel(channel);
        s.channelOwner[size_t(channel)] = 0;
    }
    Forget(voice);
}

void SdlMixer::Pause(int voice) {
    if (!Alive(voice)) return;
    Voice& v = state().voices[voice];
    {
        std::lock_guard<std::mutex> lock(state().streams);
        v.paused = true;
    }
    if (v.channel >= 0) Mix().Pause(v.channel);
}

void SdlMixer::Resume(int voice) {
    if (!Alive(voice)) return;
    Voice& v = state().voices[voice];
    {
        std::lock_guard<std::mutex> lock(state().streams);
        v.paused = false;
    }
    if (v.channel >= 0) Mix().Resume(v.channel);
}

void SdlMixer::ReopenDevice() {
    State& s = state();
    // A decode under way converts for the open output.
    StartWaiting(true);
    SettleAll();
    if (s.open) CloseDevice();
    ++s.reopens;
    if (!Open()) return;
    std::fill(s.channelOwner.begin(), s.channelOwner.end(), 0);
    std::vector<int> loops;
    {
        std::lock_guard<std::mutex> lock(s.streams);
        for (auto it = s.voices.begin(); it != s.voices.end();) {
            if (it->second.stream || (it->second.unheard && it->second.loop)) ++it;
            else if (it->second.loop) loops.push_back((it++)->first);
            else it = s.voices.erase(it);
        }
    }
    for (int id : loops) StartOnChannel(id, s.voices[id]);
}

int SdlMixer::reopenCount() { return state().reopens; }

long long SdlMixer::decodedBytes() {
    SettleAll();
    long long bytes = 0;
    for (const auto& [id, clip] : state().clips)
        if (clip.chunk) bytes += clip.chunk->alen;
    return bytes;
}

int SdlMixer::streamingVoices() {
    int count = 0;
    for (const auto& [id, v] : state().voices)
        if (v.stream && !v.stream->ended()) ++count;
    return count;
}

}  // namespace engine::backend
