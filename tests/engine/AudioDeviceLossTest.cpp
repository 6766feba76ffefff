// A sound device that goes away or comes back, through SDL's own events: the mixer opens SDL's disk driver
// (writing to /dev/null) as the "real" device and SDL's dummy one when none works, and the test pushes the
// hot-plug events a sound card would send through the platform's event pump.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/backend/SdlMixer.h"
#include "engine/backend/SdlPlatform.h"
#include "engine/log/Log.h"
#include "engine/platform/AudioDevice.h"
#include "engine/platform/Platform.h"
#include "tests/audio/WavFile.h"

namespace engine {
namespace {

using backend::SdlMixer;
using backend::SdlPlatform;

constexpr const char* kGone = "The sound device went away; reopening the default one";
constexpr const char* kBack = "A sound device is there again: the game is heard";

// The effects' folder, of this test process's own (tests run as parallel processes).
std::filesystem::path EffectFolder() {
    return std::filesystem::temp_directory_path() / ("homeward-loss-" + std::to_string(::getpid()));
}

class AudioDeviceLoss : public ::testing::Test {
protected:
    void SetUp() override {
        SdlPlatform::Install();
        SdlMixer::Close();
        ::setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
        ASSERT_TRUE(SdlPlatform::Get().Init(false)) << SDL_GetError();
        sink_ = Log::AddSink([this](const std::string& line) { log_.push_back(line); });
    }
    void TearDown() override {
        Log::RemoveSink(sink_);
        clips_.clear();
        SdlMixer::Close();
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        SdlPlatform::Get().Init(true);
        Platform::Install(nullptr);
        std::filesystem::remove_all(EffectFolder());
    }

    static void OpenWith(const char* driver) {
        ::setenv("SDL_AUDIODRIVER", driver, 1);
        SdlMixer::OpenFor(true);
    }
    // A card's hot-plug event, through the event pump as SDL would deliver it.
    static void Send(Uint32 type, bool capture = false) {
        SDL_Event e{};
        e.type = type;
        e.adevice.type = type;
        e.adevice.iscapture = capture ? 1 : 0;
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
        SdlPlatform::Get().PumpEvents();
    }
    int Load(const std::filesystem::path& file) {
        clips_.push_back(AudioClip::LoadFile(file));
        return clips_.back() ? clips_.back()->handle() : 0;
    }
    int Said(const std::string& line) const {
        int n = 0;
        for (const std::string& l : log_) n += l == line;
        return n;
    }
    bool SaidStarting(const std::string& start) const {
        for (const std::string& l : log_)
            if (l.rfind(start, 0) == 0) return true;
        return false;
    }
    static AudioDevice& Device() { return Platform::Current().audio(); }

    std::vector<std::string> log_;
    std::vector<std::shared_ptr<AudioClip>> clips_;
    int sink_ = 0;
};

std::filesystem::path Effect(const char* name, double seconds) {
    auto file = EffectFolder() / name;
    WriteWav(file, seconds);
    return file;
}

TEST_F(AudioDeviceLoss, ALostDeviceIsReopenedAndTheLoopsPlayOnWhileOneShotsEnd) {
    OpenWith("disk");
    ASSERT_TRUE(SdlMixer::isOpen());
    ASSERT_FALSE(SdlMixer::silent());
    const int loop = Device().Play(Load(Effect("rain.wav", 2)), true, 0.5f);
    const int shot = Device().Play(Load(Effect("click.wav", 2)), false, 1);
    ASSERT_NE(loop, 0);
    ASSERT_NE(shot, 0);
    const int before = SdlMixer::reopenCount();

    Send(SDL_AUDIODEVICEREMOVED);
    EXPECT_EQ(Said(kGone), 1);
    EXPECT_EQ(SdlMixer::reopenCount(), before + 1);
    EXPECT_TRUE(SdlMixer::isOpen());
    EXPECT_FLOAT_EQ(Device().Gain(loop), 0.5f) << "the rain goes on at its volume";
    EXPECT_EQ(Device().Gain(shot), 0) << "a click cut off by the loss is not played again";
    EXPECT_NE(Device().Play(clips_[1]->handle(), false, 1), 0) << "clips loaded before the loss still play";
}

TEST_F(AudioDeviceLoss, AMicrophoneComingOrGoingChangesNothing) {
    OpenWith("disk");
    const int before = SdlMixer::reopenCount();
    Send(SDL_AUDIODEVICEREMOVED, true);
    Send(SDL_AUDIODEVICEADDED, true);
    EXPECT_EQ(SdlMixer::reopenCount(), before);
    EXPECT_EQ(Said(kGone), 0);
}

TEST_F(AudioDeviceLoss, WithNoDeviceTheGamePlaysSilentAndIsHeardOnceACardArrives) {
    OpenWith("no-such-driver");
    ASSERT_TRUE(SdlMixer::isOpen()) << "the dummy device stands in";
    EXPECT_TRUE(SdlMixer::silent());
    EXPECT_TRUE(SaidStarting("No sound device ("));
    const int loop = Device().Play(Load(Effect("street.wav", 2)), true, 1);
    EXPECT_NE(loop, 0) << "sources keep their voices while nothing is heard";

    Send(SDL_AUDIODEVICEADDED);
    EXPECT_TRUE(SdlMixer::silent()) << "the driver still does not work";
    EXPECT_EQ(Said(kBack), 0);

    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    Send(SDL_AUDIODEVICEADDED);
    EXPECT_FALSE(SdlMixer::silent());
    EXPECT_EQ(Said(kBack), 1);
    EXPECT_FLOAT_EQ(Device().Gain(loop), 1) << "the loop is heard from the new card";
}

// An OGG clip at the output's rate is decoded on a thread of its own; a sound played meanwhile must
// still be heard, and a device lost before the decode ends must not drop a loop.
class DecodedLater : public AudioDeviceLoss, public ::testing::WithParamInterface<bool> {};

TEST_P(DecodedLater, ASoundPlayedBeforeItsClipIsDecodedIsHeardOnceItIs) {
    OpenWith("disk");
    const int loop = Device().Play(
        Load(std::filesystem::path(HOMEWARD_SOURCE_ASSETS) / "Resources/Audio/SoundEffect/Audio_Buy.ogg"), true, 0.5f);
    ASSERT_NE(loop, 0);
    if (GetParam()) Send(SDL_AUDIODEVICEREMOVED);
    for (int frame = 0; frame < 1000 && Mix_Playing(-1) == 0; ++frame) {
        SDL_Delay(1);
        SdlPlatform::Get().PumpEvents();
    }
    EXPECT_EQ(Mix_Playing(-1), 1) << "the loop starts on a channel once its clip is ready";
    EXPECT_FLOAT_EQ(Device().Gain(loop), 0.5f);
    EXPECT_GT(SdlMixer::decodedBytes(), 0);
}

INSTANTIATE_TEST_SUITE_P(DeviceLostMeanwhile, DecodedLater, ::testing::Bool());

}  // namespace
}  // namespace engine
