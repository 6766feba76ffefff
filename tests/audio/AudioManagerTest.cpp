/*
 * Drives AudioManager through whole frames against real sources and clips, and checks volumes,
 * clip names and log lines. The fixture writes short WAV files to a temporary asset root, and
 * MakeStreet builds the sources before the manager that looks them up. Time moves only through
 * Frames, in steps of a tenth of a second, so the frame counts in the tests are chosen against
 * clip lengths and one-second fades. World, clock, platform and asset root are global, which is
 * why they are set up and put back around each test.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <any>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/backend/SdlPlatform.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/runner/FrameLoop.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "game/audio/AudioManager.h"
#include "game/audio/AudioMixerManager.h"
#include "game/core/DEF.h"
#include "game/core/EventCenter.h"
#include "tests/audio/WavFile.h"

namespace {

namespace fs = std::filesystem;
using engine::AudioSource;

// A street's sources under "AudioSources", with real clips through SDL's dummy output, so clips have
// their true lengths: three seconds of music, half a second per effect.
class AudioManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        oldRoot_ = engine::Resources::AssetRoot();
        // The process id keeps test processes that run at the same time out of each other's files.
        root_ = fs::temp_directory_path() / ("homeward-audiomanager-" + std::to_string(::getpid()));
        for (const char* music : {"Main", "Forest", "Bakery"})
            WriteWav(root_ / "Resources/Audio/Music" / (std::string("Music_") + music + ".wav"), 3);
        for (const char* effect : {"UmbrellaUp", "DoorOpen"})
            WriteWav(root_ / "Resources/Audio/SoundEffect" / (std::string("Audio_") + effect + ".wav"), 0.5);
        // Lies outside Resources and has no underscore in its name; the music name test loads it
        // by file path.
        WriteWav(root_ / "Plain.wav", 3);
        engine::Resources::SetAssetRoot(root_);
        engine::World::Reset();
        engine::Time::Reset();
        engine::backend::SdlPlatform::Install();
        sink_ = engine::Log::AddSink([this](const std::string& line) { log_.push_back(line); });
    }
    void TearDown() override {
        // The sink captures this fixture, so it must be gone before the fixture is.
        engine::Log::RemoveSink(sink_);
        engine::World::Reset();
        engine::Platform::Install(nullptr);
        engine::Resources::SetAssetRoot(oldRoot_);
        fs::remove_all(root_);
    }

    // Hangs the source under sources_, so MakeStreet has to set that first. Without a clip the
    // source starts empty, as the effect sources and the rain do.
    AudioSource* AddSource(const std::string& name, const char* clip = nullptr) {
        engine::GameObject* object = engine::World::Get().CreateObject(name, sources_);
        auto* source = object->AddComponent<AudioSource>();
        source->playOnAwake = false;
        if (clip) source->SetClip(engine::AudioClip::Load(clip));
        return source;
    }
    void MakeStreet() {
        sources_ = engine::World::Get().CreateObject("AudioSources");
        umbrella = AddSource("SFX_Umbrella");
        door = AddSource("SFX_Door");
        main = AddSource("BGM_Main", "Audio/Music/Music_Main");
        forest = AddSource("BGM_Forest", "Audio/Music/Music_Forest");
        rain = AddSource("BGM_Rain");
        // The town plays at full volume and the forest is silent, which makes "Main" the current
        // music at the start.
        main->loop = forest->loop = true;
        forest->volume = 0;
        main->Play();
        // Added last, because the manager looks for the sources as it is created.
        audio = engine::World::Get().CreateObject("Audio")->AddComponent<AudioManager>();
    }
    // Advances n tenths of a second: Frames(5) is half a second.
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::FrameLoop::Step(0.1f, false);
    }
    // Matches a whole line, not a part of one.
    bool Logged(const std::string& line) const {
        for (const std::string& l : log_)
            if (l == line) return true;
        return false;
    }

    // Borrowed pointers: the world owns the objects, and they are valid until it is reset.
    engine::GameObject* sources_ = nullptr;
    AudioSource* umbrella = nullptr;
    AudioSource* door = nullptr;
    AudioSource* main = nullptr;
    AudioSource* forest = nullptr;
    AudioSource* rain = nullptr;
    AudioManager* audio = nullptr;
    std::vector<std::string> log_;

private:
    fs::path oldRoot_;
    fs::path root_;
    int sink_ = 0;
};

TEST_F(AudioManagerTest, ASecondUmbrellaSoundIsDroppedWhileTheFirstPlaysButDoorSoundsBothPlay) {
    MakeStreet();
    audio->PlaySoundEffect(SoundEffectType::Umbrella, "UmbrellaUp");
    audio->PlaySoundEffect(SoundEffectType::Umbrella, "UmbrellaUp");
    audio->PlaySoundEffect(SoundEffectType::Door, "DoorOpen");
    audio->PlaySoundEffect(SoundEffectType::Door, "DoorOpen");
    EXPECT_EQ(umbrella->oneShotCount(), 1);
    EXPECT_EQ(door->oneShotCount(), 2);
    // Six frames are 0.6 seconds, just past the end of the half-second clip.
    Frames(6);
    EXPECT_FALSE(umbrella->isPlaying()) << "the clip is half a second long";
    audio->PlaySoundEffect(SoundEffectType::Umbrella, "UmbrellaUp");
    // The count covers sounds still playing: it is 1 again, not 2, because the first one has
    // ended.
    EXPECT_EQ(umbrella->oneShotCount(), 1) << "once the first has ended the next one plays";
}

TEST_F(AudioManagerTest, MissingClipsAreLoggedAndChangeNothing) {
    MakeStreet();
    audio->PlaySoundEffect(SoundEffectType::Door, "Nothing");
    audio->PlayMusic("Nothing");
    // A second and a half is longer than a fade, so a fade started by mistake would show in the
    // volume below.
    Frames(15);
    EXPECT_TRUE(Logged("NO AUDIO CLIP:Nothing"));
    EXPECT_TRUE(Logged("NO MUSIC:Nothing"));
    EXPECT_EQ(door->oneShotCount(), 0);
    EXPECT_EQ(audio->GetMusicName(), "Main");
    EXPECT_FLOAT_EQ(main->volume, 1);
}

TEST_F(AudioManagerTest, EnteringTheForestTwiceStartsOneCrossFade) {
    MakeStreet();
    audio->ChangeRegion(true);
    // Halfway through the one-second cross-fade, both volumes stand near 0.5.
    Frames(5);
    EXPECT_NEAR(forest->volume, 0.5f, 0.01f);
    EXPECT_NEAR(main->volume, 0.5f, 0.01f);
    // The repeated call comes in the middle of the fade, when a restart would set the forest clip
    // back to time 0.
    audio->ChangeRegion(true);
    EXPECT_NEAR(forest->time(), 0.5, 0.01) << "the forest music was not started again";
    // Brings the total to 1.1 seconds, past the end of the first fade; a fade begun anew by the
    // second call would still be running.
    Frames(6);
    EXPECT_FLOAT_EQ(forest->volume, 1);
    EXPECT_FLOAT_EQ(main->volume, 0);
    EXPECT_EQ(audio->GetMusicName(), "Forest");
}

TEST_F(AudioManagerTest, AShopInTheForestTakesOverTheForestSourceAndHandsItBack) {
    MakeStreet();
    audio->ChangeRegion(true);
    Frames(12);
    // Remembered before the shop's music starts, since the name is what brings the forest music
    // back later.
    const std::string before = audio->GetMusicName();
    ASSERT_EQ(before, "Forest");
    audio->PlayMusic("Bakery");
    Frames(5);
    EXPECT_NEAR(forest->volume, 0.5f, 0.01f) << "the forest fades out first";
    EXPECT_EQ(forest->clipName(), "Music_Forest");
    // Together with the five frames before, 2.1 seconds have passed: one to fade the forest out,
    // one to fade the shop's music in on the same source.
    Frames(16);
    EXPECT_EQ(forest->clipName(), "Music_Bakery");
    EXPECT_TRUE(forest->isPlaying());
    EXPECT_FLOAT_EQ(forest->volume, 1);
    EXPECT_FLOAT_EQ(main->volume, 0) << "the town stays silent";
    audio->PlayMusic(before);
    // The way back takes the same two fades, so 2.2 seconds are enough.
    Frames(22);
    EXPECT_EQ(forest->clipName(), "Music_Forest");
    EXPECT_FLOAT_EQ(forest->volume, 1);
}

TEST_F(AudioManagerTest, TheRainMusicIsSilentIndoorsAndBackAtEightTenthsOutside) {
    MakeStreet();
    // Set by hand so that the drop to 0 can be seen. No frames run between an event and its check,
    // so the change has to be immediate.
    rain->volume = 0.8f;
    EventCenter::Instance().EventTrigger<std::any>(DEF::Event_EnterDoorFinish, std::any());
    EXPECT_FLOAT_EQ(rain->volume, 0);
    EventCenter::Instance().EventTrigger<std::any>(DEF::Event_ExitDoorStart, std::any());
    EXPECT_FLOAT_EQ(rain->volume, 0.8f);
}

TEST_F(AudioManagerTest, MusicNamesDropWhatComesBeforeTheFirstUnderscore) {
    struct Case {
        const char* clip;
        const char* name;
    };
    // Only the first underscore splits: "Music_Tea_Shop" keeps its second one and gives
    // "Tea_Shop", while a name without any stays whole.
    for (Case c : {Case{"Music_Main", "Main"}, Case{"Plain", "Plain"}, Case{"Music_Tea_Shop", "Tea_Shop"}})
        EXPECT_EQ(AudioManager::MusicName(c.clip), c.name);
    MakeStreet();
    main->SetClip(engine::AudioClip::LoadFile(engine::Resources::AssetRoot() / "Plain.wav"));
    EXPECT_EQ(audio->GetMusicName(), "Plain");
}

TEST_F(AudioManagerTest, MusicThatNoSourceHoldsAnyMoreIsFreed) {
    MakeStreet();
    // Taken after the street is built, so it includes the town's clip. The swap drops one clip and
    // loads another, which leaves the count equal.
    const int held = engine::AudioClip::LoadedCount();
    audio->PlayMusic("Bakery");
    // 1.2 seconds are past the fade-out, after which the source changes its clip.
    Frames(12);
    EXPECT_EQ(main->clipName(), "Music_Bakery");
    EXPECT_EQ(engine::AudioClip::LoadedCount(), held) << "the street's clip went when the shop's came";
}

TEST_F(AudioManagerTest, ASourceNamingNoKindOrASecondSourceOfAKindIsASceneErrorNamingIt) {
    struct Case {
        std::vector<std::string> children;
        std::string named;
    };
    // In the first case the name fits no known kind. In the second both names fall under BGM_Main,
    // and the later source is the one reported.
    for (const Case& c : {Case{{"SFX_Drum"}, "AudioSources/SFX_Drum"},
                          Case{{"BGM_Main_Day", "BGM_Main_Night"}, "AudioSources/BGM_Main_Night"}}) {
        // Clears the sources and manager of the case before, which would otherwise be found again.
        engine::World::Reset();
        sources_ = engine::World::Get().CreateObject("AudioSources");
        for (const std::string& child : c.children) AddSource(child);
        // Dropped so that a line from the earlier case cannot satisfy this one.
        log_.clear();
        // The scene's make-up fails: the engine reports the error of the manager's creation step.
        engine::World::Get().CreateObject("Audio")->AddComponent<AudioManager>();
        bool named = false;
        for (const std::string& line : log_) named = named || line.find(c.named) != std::string::npos;
        EXPECT_TRUE(named) << c.named;
    }
}

TEST_F(AudioManagerTest, AfterABenchTheRainHoldsEightTenthsWhateverTheSettingsHadSet) {
    // The main mixer is shared by the whole process, so it is reset here and again at the end to
    // keep levels from leaking between tests.
    engine::AudioMixer::Main().Reset();
    engine::GameObject* object = engine::World::Get().CreateObject("AudioMixer");
    // Inactive while it is put together, so the manager's list is filled before the object becomes
    // active.
    object->SetActive(false);
    auto* manager = object->AddComponent<AudioMixerManager>();
    manager->audioMixer = {{"Music", "", "BGM_Main"}, {"Rain", "", "BGM_Rain"}, {"SFX", "", "SFX"}};
    object->SetActive(true);
    MakeStreet();
    // Levels unlike 1 and 0.8, so that a value left over from the settings would show in the
    // checks below.
    AudioMixerManager::SetMusicVolume(-10);
    AudioMixerManager::SetAudioVolume(-25);
    audio->ExpandRainVolme();
    // Starts at 0, so a parameter that could not be read fails the check for 1.
    float rainDb = 0;
    engine::AudioMixer::Main().GetFloat("BGM_Rain", rainDb);
    EXPECT_FLOAT_EQ(rainDb, 1);
    audio->RecoverRainVolme();
    engine::AudioMixer::Main().GetFloat("BGM_Rain", rainDb);
    // Recovery goes to a fixed 0.8 and does not restore an earlier level. A failed read would
    // leave the 1 from before and fail here.
    EXPECT_FLOAT_EQ(rainDb, 0.8f);
    EXPECT_FLOAT_EQ(AudioMixerManager::GetMusicVolume(), -10) << "the street music keeps its level";
    engine::AudioMixer::Main().Reset();
}

}  // namespace
