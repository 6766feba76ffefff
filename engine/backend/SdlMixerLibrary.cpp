#include "engine/backend/SdlMixerLibrary.h"

#include <dlfcn.h>

#include <future>
#include <mutex>

namespace engine::backend {
namespace {

// Looks `name` up in `library`; false when it is missing.
template <typename Function>
bool Find(void* library, const char* name, Function& out) {
    out = reinterpret_cast<Function>(dlsym(library, name));
    return out != nullptr;
}

// Null when the library or one of its functions is missing.
const SdlMixerLibrary* Open() {
    void* library = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!library) return nullptr;
    static SdlMixerLibrary mix;
    const bool complete =
        Find(library, "Mix_OpenAudioDevice", mix.OpenAudioDevice) && Find(library, "Mix_CloseAudio", mix.CloseAudio) &&
        Find(library, "Mix_AllocateChannels", mix.AllocateChannels) && Find(library, "Mix_HookMusic", mix.HookMusic) &&
        Find(library, "Mix_LoadWAV_RW", mix.LoadWAV_RW) && Find(library, "Mix_FreeChunk", mix.FreeChunk) &&
        Find(library, "Mix_PlayChannelTimed", mix.PlayChannelTimed) &&
        Find(library, "Mix_HaltChannel", mix.HaltChannel) && Find(library, "Mix_Playing", mix.Playing) &&
        Find(library, "Mix_Volume", mix.Volume) && Find(library, "Mix_Pause", mix.Pause) &&
        Find(library, "Mix_Resume", mix.Resume);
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
