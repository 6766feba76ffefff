#include "engine/backend/SdlMixerLibrary.h"

#include <dlfcn.h>

#include <future>
#include <mutex>

namespace engine::backend {
namespace {

// Null when the library or one of its functions is missing.
const SdlMixerLibrary* Open() {
    void* library = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!library) return nullptr;
    static SdlMixerLibrary mix;
    mix.OpenAudioDevice = reinterpret_cast<decltype(mix.OpenAudioDevice)>(dlsym(library, "Mix_OpenAudioDevice"));
    mix.CloseAudio = reinterpret_cast<decltype(mix.CloseAudio)>(dlsym(library, "Mix_CloseAudio"));
    mix.AllocateChannels = reinterpret_cast<decltype(mix.AllocateChannels)>(dlsym(library, "Mix_AllocateChannels"));
    mix.HookMusic = reinterpret_cast<decltype(mix.HookMusic)>(dlsym(library, "Mix_HookMusic"));
    mix.LoadWAV_RW = reinterpret_cast<decltype(mix.LoadWAV_RW)>(dlsym(library, "Mix_LoadWAV_RW"));
    mix.FreeChunk = reinterpret_cast<decltype(mix.FreeChunk)>(dlsym(library, "Mix_FreeChunk"));
    mix.PlayChannelTimed = reinterpret_cast<decltype(mix.PlayChannelTimed)>(dlsym(library, "Mix_PlayChannelTimed"));
    mix.HaltChannel = reinterpret_cast<decltype(mix.HaltChannel)>(dlsym(library, "Mix_HaltChannel"));
    mix.Playing = reinterpret_cast<decltype(mix.Playing)>(dlsym(library, "Mix_Playing"));
    mix.Volume = reinterpret_cast<decltype(mix.Volume)>(dlsym(library, "Mix_Volume"));
    mix.Pause = reinterpret_cast<decltype(mix.Pause)>(dlsym(library, "Mix_Pause"));
    mix.Resume = reinterpret_cast<decltype(mix.Resume)>(dlsym(library, "Mix_Resume"));
    bool complete = mix.OpenAudioDevice && mix.CloseAudio && mix.AllocateChannels && mix.HookMusic && mix.LoadWAV_RW &&
                    mix.FreeChunk && mix.PlayChannelTimed && mix.HaltChannel && mix.Playing && mix.Volume &&
                    mix.Pause && mix.Resume;
    return complete ? &mix : nullptr;
}

// Sounds are decoded on threads of their own, so the opening is shared under a lock.
std::mutex lock;
std::shared_future<const SdlMixerLibrary*> opening;

std::shared_future<const SdlMixerLibrary*> Opening(std::launch how) {
    std::lock_guard<std::mutex> guard(lock);
    if (!opening.valid()) opening = std::async(how, Open).share();
    return opening;
}

}  // namespace

void SdlMixerLibrary::LoadAhead() { Opening(std::launch::async); }

const SdlMixerLibrary* SdlMixerLibrary::Get() { return Opening(std::launch::deferred).get(); }

}  // namespace engine::backend
