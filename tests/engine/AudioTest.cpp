/*
 * Checks sound playback, from loading clips through sources and mixer groups down to the SDL
 * device. The fixture installs the SDL platform and writes two real WAV files, and most tests then
 * drive sources by hand with fixed ticks, so playback time is counted and not waited for. The last
 * tests go below the sources and talk to the device and the SDL mixer directly. World, clock, main
 * mixer and platform are shared by the process, so each test starts by resetting them.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/backend/SdlMixer.h"
#include "engine/backend/SdlPlatform.h"
#include "engine/platform/AudioDevice.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "tests/audio/WavFile.h"

namespace engine {
namespace {

// A folder of this test process's own (tests run as parallel processes).
std::filesystem::path WavFolder() {
    // The process id keeps parallel runs apart: TearDown deletes the whole folder, which would
    // otherwise take another run's files with it.
    return std::filesystem::temp_directory_path() / ("homeward-audio-" + std::to_string(::getpid()));
}

// A WAV of `seconds` of a quiet tone in WavFolder.
std::filesystem::path WriteWav(const std::string& name, double seconds) {
    // The leading :: is needed, because an unqualified call would find only this two-argument
    // function, which hides the global helper.
    auto file = WavFolder() / (name + ".wav");
    ::WriteWav(file, seconds, 22050);
    return file;
}

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        Time::Reset();
        AudioMixer::Main().Reset();
        // Real sounds through SDL's mixer (the dummy driver under ctest), with their true lengths.
        backend::SdlPlatform::Install();
        shortClip = AudioClip::LoadFile(WriteWav("Audio_Short", 0.5));
        longClip = AudioClip::LoadFile(WriteWav("Music_Long", 2.0));
        // A fatal failure in SetUp makes gtest skip the test body, so the tests may use both clips
        // without a null check.
        ASSERT_TRUE(shortClip && longClip);
    }
    void TearDown() override {
        // Order matters here: the world and its sources go first, then the clips, and only then
        // the platform they were loaded under.
        World::Reset();
        shortClip.reset();
        longClip.reset();
        Platform::Install(nullptr);
        std::filesystem::remove_all(WavFolder());
    }
    // Frames of 0.1 s.
    static void Advance(int frames) {
        // The first argument is unscaled time and the second scaled time. They are equal here, as
        // in play at normal speed.
        for (int i = 0; i < frames; ++i) AudioSource::TickAll(0.1f, 0.1f);
    }

    std::shared_ptr<AudioClip> shortClip;
    std::shared_ptr<AudioClip> longClip;
};

TEST_F(AudioTest, ClipKnowsItsNameAndLength) {
    EXPECT_EQ(shortClip->name(), "Audio_Short");
    EXPECT_NEAR(shortClip->length(), 0.5, 0.01);
}

TEST_F(AudioTest, MixerReceivesTheDecibelsSetAndSourcesInTheGroupFollow) {
    AudioMixer& mixer = AudioMixer::Main();
    mixer.AddGroup("Music");
    mixer.AddGroup("Rain", "Music");
    mixer.ExposeParameter("MusicVolume", "Music");
    mixer.ExposeParameter("RainVolume", "Rain");
    // A source built on the stack, without a GameObject, is still reached by TickAll.
    AudioSource rain;
    rain.outputGroup = "Rain";
    rain.volume = 0.5f;
    rain.loop = true;
    rain.SetClip(longClip);
    rain.Play();

    EXPECT_TRUE(mixer.SetFloat("MusicVolume", -20));
    EXPECT_TRUE(mixer.SetFloat("RainVolume", -6));
    // An unknown parameter is refused and leaves no trace, which is why received() holds two
    // entries below and not three.
    EXPECT_FALSE(mixer.SetFloat("Nothing", -3));
    Advance(1);

    float db = 0;
    ASSERT_TRUE(mixer.GetFloat("MusicVolume", db));
    EXPECT_EQ(db, -20);
    ASSERT_EQ(mixer.received().size(), 2u);
    EXPECT_EQ(mixer.received()[1].parameter, "RainVolume");
    EXPECT_EQ(mixer.received()[1].decibels, -6);
    // Source volume 0.5, times 0.1 for Music at -20 dB, times about 0.501 for Rain at -6 dB, gives
    // about 0.025.
    EXPECT_NEAR(rain.appliedGain(), 0.5f * 0.1f * std::pow(10.0f, -6 / 20.0f), 1e-6f) << "parents multiply";
}

// A trim balances the whole mix over the groups the settings turn: it keeps its level whatever they write.
TEST_F(AudioTest, AGroupNoParameterSetsKeepsItsLevelOverTheOnesTheSettingsTurn) {
    AudioMixer& mixer = AudioMixer::Main();
    // -6.0206 dB is a gain of 0.5. Had the second AddGroup replaced it with 0 dB, Rain's gain
    // below would be 1.
    mixer.AddGroup("Mix", "Master", -6.0206f);
    mixer.AddGroup("Mix", "Master", 0);
    mixer.AddGroup("Rain", "Mix");
    mixer.ExposeParameter("BGM_Rain", "Rain");
    EXPECT_NEAR(mixer.GroupGain("Rain"), 0.5f, 1e-4f) << "a group added again keeps its first level";
    mixer.SetFloat("BGM_Rain", -20);
    // Rain's own 0.1 times the 0.5 of Mix gives 0.05, while Mix itself is untouched by its child's
    // parameter.
    EXPECT_NEAR(mixer.GroupGain("Rain"), 0.05f, 1e-4f);
    EXPECT_NEAR(mixer.GroupGain("Mix"), 0.5f, 1e-4f);
}

TEST_F(AudioTest, DecibelsToGainTable) {
    struct Case {
        float db;
        float gain;
    };
    // The gain is 10 to the power dB / 20, so -20 gives 0.1 and 6.0206 gives 2. From -80 downwards
    // the table expects silence.
    for (Case c : {Case{0, 1}, Case{-20, 0.1f}, Case{-80, 0}, Case{-100, 0}, Case{6.0206f, 2}})
        EXPECT_NEAR(AudioMixer::DecibelsToGain(c.db), c.gain, 1e-4f) << c.db;
}

TEST_F(AudioTest, ClipEndsByTheSourcesOwnClockAndALoopGoesOn) {
    AudioSource once, looped;
    once.SetClip(shortClip);
    looped.SetClip(shortClip);
    looped.loop = true;
    once.Play();
    looped.Play();
    // 0.4 s into a clip of 0.5 s both still play. Two more ticks make 0.6 s, which ends the one
    // and wraps the other round to 0.6 - 0.5 = 0.1 s.
    Advance(4);
    EXPECT_TRUE(once.isPlaying());
    Advance(2);
    EXPECT_FALSE(once.isPlaying());
    EXPECT_TRUE(looped.isPlaying());
    EXPECT_NEAR(looped.time(), 0.1, 1e-4);
}

TEST_F(AudioTest, PausedClipKeepsItsPlaceAndIsNotPlaying) {
    AudioSource source;
    source.SetClip(longClip);
    source.Play();
    Advance(5);
    source.Pause();
    // Three seconds is longer than the whole 2 s clip, so a clock that ran on during the pause
    // could not still read 0.5 s afterwards.
    Advance(30);
    EXPECT_FALSE(source.isPlaying());
    source.UnPause();
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.5, 1e-4);
}

TEST_F(AudioTest, OneShotsPlayOnTopAndCountAsPlayingUntilTheyEnd) {
    AudioSource source;
    source.PlayOneShot(shortClip);
    source.PlayOneShot(longClip);
    EXPECT_TRUE(source.isPlaying());
    // At 0.6 s the 0.5 s shot is over and the 2 s one is not. The 15 further ticks reach 2.1 s,
    // past the end of both.
    Advance(6);
    EXPECT_TRUE(source.isPlaying()) << "the long one still plays";
    Advance(15);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, FadeRunsOnUnscaledTimeUnlessAsked) {
    AudioSource unscaled, scaled;
    unscaled.FadeTo(0, 1);
    scaled.FadeTo(0, 1, true);
    // Five ticks are half of the one-second fade, so the unscaled volume is halfway from 1 to 0,
    // while the scaled fade has received no time at all.
    for (int i = 0; i < 5; ++i) AudioSource::TickAll(0.1f, 0.0f);  // the game is paused
    EXPECT_NEAR(unscaled.volume, 0.5f, 1e-4f);
    EXPECT_EQ(scaled.volume, 1.0f);
    // Six ticks and not five: 1.1 s in total lies clearly past the end, whatever rounding the sum
    // of 0.1 steps brings.
    for (int i = 0; i < 6; ++i) AudioSource::TickAll(0.1f, 0.0f);
    EXPECT_EQ(unscaled.volume, 0.0f);
    EXPECT_FALSE(unscaled.fading());
}

TEST_F(AudioTest, EnablingWithPlayOnAwakeStartsAndDisablingStops) {
    GameObject* object = World::Get().CreateObject("Rain");
    // The object is inactive while the source is added, so clip and loop are in place before
    // activation starts playback.
    object->SetActive(false);
    auto* source = object->AddComponent<AudioSource>();
    source->SetClip(longClip);
    source->loop = true;
    object->SetActive(true);
    EXPECT_TRUE(source->isPlaying());
    source->SetEnabled(false);
    EXPECT_FALSE(source->isPlaying());
}

// A headless run hears nothing: its OGG clips are measured from their files, and SDL's audio never
// starts (a thread mixing silence through the whole run). The fixture's WAV clips needed decoding.
TEST_F(AudioTest, AHeadlessRunMeasuresItsOggClipsWithoutStartingSdlAudio) {
    // Undoes the start of SDL audio that decoding the fixture's WAV clips caused, so that the
    // checks below see only what the OGG clip does.
    backend::SdlMixer::Close();
    ASSERT_FALSE(backend::SdlMixer::audioStarted());
    auto click = AudioClip::LoadFile(std::filesystem::path(HOMEWARD_SOURCE_ASSETS) /
                                     "Resources/Audio/SoundEffect/Audio_Click.ogg");
    ASSERT_TRUE(click);
    EXPECT_GT(click->length(), 0.01);
    AudioSource source;
    source.SetClip(click);
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    // Open and started are separate states: the mixer accepts and tracks voices while SDL's audio
    // itself stays off.
    EXPECT_TRUE(backend::SdlMixer::isOpen());
    EXPECT_FALSE(backend::SdlMixer::audioStarted());
}

TEST_F(AudioTest, AfterTheDeviceIsReopenedLoopsPlayOnAndOneShotsAreDropped) {
    ASSERT_TRUE(backend::SdlMixer::isOpen());
    AudioDevice& audio = Platform::Current().audio();
    int loopVoice = audio.Play(longClip->handle(), true, 0.7f);
    int shotVoice = audio.Play(shortClip->handle(), false, 0.7f);
    // Compared with its value beforehand, so reopenings from earlier in the process do not count.
    int before = backend::SdlMixer::reopenCount();
    backend::SdlMixer::ReopenDevice();
    EXPECT_EQ(backend::SdlMixer::reopenCount(), before + 1);
    EXPECT_TRUE(backend::SdlMixer::isOpen());
    // The looping voice keeps both its number and its gain across the reopening. A voice that is
    // gone reports a gain of 0, as the one-shot does here and the loop does after Stop.
    EXPECT_FLOAT_EQ(audio.Gain(loopVoice), 0.7f);
    EXPECT_EQ(audio.Gain(shotVoice), 0.0f);
    audio.Stop(loopVoice);
    EXPECT_EQ(audio.Gain(loopVoice), 0.0f);
}

// A windowed run on the dummy driver, as without a sound device: the device its own reopening
// announces is no new device to reopen for.
TEST_F(AudioTest, ReopeningWithoutASoundDeviceHappensOnceNotOnEveryFrame) {
    backend::SdlPlatform& platform = backend::SdlPlatform::Get();
    ASSERT_TRUE(platform.Init(false));
    ASSERT_TRUE(backend::SdlMixer::isOpen());
    int before = backend::SdlMixer::reopenCount();
    backend::SdlMixer::ReopenDevice();
    // Several frames of events give the announcement of the reopened device time to arrive. If it
    // were taken for a new device, the count would climb with the frames.
    for (int frame = 0; frame < 5; ++frame) platform.PumpEvents();
    EXPECT_EQ(backend::SdlMixer::reopenCount(), before + 1);
    EXPECT_TRUE(backend::SdlMixer::isOpen());
    // Goes back to the headless mode that the windowed Init(false) above left.
    platform.Init(true);
}

}  // namespace
}  // namespace engine
