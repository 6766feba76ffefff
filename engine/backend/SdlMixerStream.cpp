/*
 * Decodes an OGG Vorbis file block by block, converts it to the output's rate and channels and
 * adds it onto a sound buffer. The constructor opens file and converter. Each MixInto then has
 * Decode feed the converter until it holds enough for the request.
 */
#include "engine/backend/SdlMixerStream.h"

#include <SDL.h>

namespace engine::backend {

double SdlMixerStream::Length(const std::string& file, int* rate) {
    OggVorbis_File vf;
    if (ov_fopen(file.c_str(), &vf) != 0) return -1;
    double seconds = ov_time_total(&vf, -1);
    if (rate) *rate = int(ov_info(&vf, -1)->rate);
    ov_clear(&vf);
    return seconds;
}

SdlMixerStream::SdlMixerStream(const std::string& file, bool loop, int rate, int channels) : loop_(loop) {
    if (ov_fopen(file.c_str(), &file_) != 0) return;
    opened_ = true;
    const vorbis_info* info = ov_info(&file_, -1);
    convert_ =
        SDL_NewAudioStream(AUDIO_S16SYS, Uint8(info->channels), int(info->rate), AUDIO_S16SYS, Uint8(channels), rate);
    ok_ = convert_ != nullptr;
}

SdlMixerStream::~SdlMixerStream() {
    if (convert_) SDL_FreeAudioStream(convert_);
    // After a failed ov_fopen there is nothing to clear, hence the flag.
    if (opened_) ov_clear(&file_);
}

// One block from the file into the converter; at the end a loop starts over, anything else is flushed.
bool SdlMixerStream::Decode() {
    char block[4096];
    int section = 0;
    // Signed 16-bit samples in the machine's byte order, matching the converter's AUDIO_S16SYS
    // input.
    long got = ov_read(&file_, block, sizeof block, SDL_BYTEORDER == SDL_BIG_ENDIAN, 2, 1, &section);
    if (got > 0) return SDL_AudioStreamPut(convert_, block, int(got)) == 0;
    // A loop that yields nothing right after rewinding is broken; stop rather than spin.
    if (got == 0 && loop_ && ov_pcm_tell(&file_) > 0 && ov_pcm_seek(&file_, 0) == 0) return true;
    // Resampling can hold back the last samples until a flush releases them.
    SDL_AudioStreamFlush(convert_);
    drained_ = true;
    return false;
}

void SdlMixerStream::MixInto(uint8_t* out, int bytes, int volume) {
    if (!ok_ || ended_) return;
    while (!drained_ && SDL_AudioStreamAvailable(convert_) < bytes)
        if (!Decode()) break;
    buffer_.resize(size_t(bytes));
    int got = SDL_AudioStreamGet(convert_, buffer_.data(), bytes);
    if (got > 0) SDL_MixAudioFormat(out, buffer_.data(), AUDIO_S16SYS, Uint32(got), volume);
    // With 3000 bytes left after draining and 4096 asked, 3000 are mixed and the piece ends in
    // this call.
    if (drained_ && SDL_AudioStreamAvailable(convert_) == 0) ended_ = true;
}

}  // namespace engine::backend
