#pragma once
#include <SDL_mixer.h>

namespace engine::backend {

// SDL2_mixer, opened when sound first needs it instead of linked: the library and the decoders it
// brings (FluidSynth with GLib and JACK, FLAC, MP3, Opus: 13 libraries) cost every start some 4 ms,
// and a headless run plays no sound. A window starts opening it on a thread while its window opens.
// These are the mixer functions the game calls, named as in SDL_mixer.h without the "Mix_".
struct SdlMixerLibrary {
    decltype(&Mix_OpenAudioDevice) OpenAudioDevice = nullptr;
    decltype(&Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&Mix_HookMusic) HookMusic = nullptr;
    decltype(&Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
    decltype(&Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
    decltype(&Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&Mix_Playing) Playing = nullptr;
    decltype(&Mix_Volume) Volume = nullptr;
    decltype(&Mix_Pause) Pause = nullptr;
    decltype(&Mix_Resume) Resume = nullptr;

    // Starts opening the library on a thread of its own. Safe to call twice.
    static void LoadAhead();
    // The library, once it is open (waiting for an opening under way); null when it cannot be opened.
    static const SdlMixerLibrary* Get();
};

}  // namespace engine::backend
