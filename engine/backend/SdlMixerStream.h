#pragma once
#include <vorbis/vorbisfile.h>

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

struct _SDL_AudioStream;

namespace engine::backend {

// One playing piece of long music, decoded from its OGG file a little at a time on the sound thread
// and converted to the output's format, so a street's tracks cost a decoder each instead of their
// whole decoded length in memory.
class SdlMixerStream {
public:
    // The file's length in seconds, or a negative number when it is no OGG Vorbis file; `rate`, when
    // given, receives its samples per second.
    static double Length(const std::string& file, int* rate = nullptr);

    SdlMixerStream(const std::string& file, bool loop, int rate, int channels);
    ~SdlMixerStream();
    SdlMixerStream(const SdlMixerStream&) = delete;
    SdlMixerStream& operator=(const SdlMixerStream&) = delete;

    bool ok() const { return ok_; }
    // Adds `bytes` of signed 16-bit output at `volume` (0..128) onto `out`.
    void MixInto(uint8_t* out, int bytes, int volume);
    // A piece that does not loop has played to its end.
    bool ended() const { return ended_; }

private:
    bool Decode();

    OggVorbis_File file_{};
    _SDL_AudioStream* convert_ = nullptr;
    bool loop_;
    bool opened_ = false;
    bool ok_ = false;
    bool drained_ = false;
    std::atomic<bool> ended_ = false;  // read by the game thread
    std::vector<uint8_t> buffer_;
};

}  // namespace engine::backend
