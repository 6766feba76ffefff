// Every sound the game asks for by name must be under Resources/Audio, be Ogg Vorbis at 44.1 kHz stereo, and
// decode through SDL's mixer to about the length its use needs; no clip lies there that nothing asks for.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/backend/SdlPlatform.h"
#include "engine/platform/Platform.h"
#include "engine/resources/Resources.h"
#include "tests/TestFiles.h"

namespace {

namespace fs = std::filesystem;

struct Expected {
    std::string path;  // resource path without extension, as the game loads it
    double shortest;   // seconds
    double longest;
};

// Music loops run half a minute to a minute; game-over phrases are short; the finale plays once.
std::vector<Expected> ExpectedClips() {
    std::vector<Expected> clips;
    for (const char* name : {"Main", "Forest", "Rain", "Home", "Bakery", "Grocer", "AccessoryShop", "Stationer",
                             "FlowerStall", "Pharmacy", "TeaShop"}) {
        clips.push_back({std::string("Audio/Music/Music_") + name, 29.5, 60.5});
    }
    for (const char* name : {"Dead1", "Dead2", "Dead3"})
        clips.push_back({std::string("Audio/Music/Music_") + name, 4, 25});
    clips.push_back({"Audio/Music/Music_Ending", 55, 95});
    for (const char* name : {"Sea", "Desert", "Mountain", "Rainforest"}) {
        clips.push_back({std::string("Audio/SoundEffect/Ending/Audio_") + name, 29.5, 60.5});
    }
    for (const char* name :
         {"DoorOpen", "DoorClose", "UmbrellaUp", "UmbrellaDown", "IceBreak1", "IceBreak2", "IceBreak3", "Click", "Buy",
          "ServiceBell", "AeolianBell", "Typing", "BicycleBell", "Horn", "MotorcyclePass"}) {
        clips.push_back({std::string("Audio/SoundEffect/Audio_") + name, 0.01, 5});
    }
    clips.push_back({"Audio/SoundEffect/Audio_CarPass", 1.5, 3});
    for (const char* name : {"Rain", "Splash", "SplashProtected", "SplashParticle", "SplashProtectedParticle"}) {
        clips.push_back({std::string("Audio/SoundEffect/Audio_") + name, 1, 60.5});
    }
    return clips;
}

fs::path ResourcesRoot() { return fs::path(HOMEWARD_SOURCE_ASSETS) / "Resources"; }

uint32_t Le32(const std::string& bytes, size_t at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | uint8_t(bytes[at + i]);
    return v;
}

// What the Vorbis identification header on the first Ogg page says, or why it cannot be read.
struct VorbisHeader {
    std::string error;
    int channels = 0;
    uint32_t rate = 0;
};

VorbisHeader ReadVorbisHeader(const std::string& bytes) {
    VorbisHeader header;
    if (bytes.compare(0, 4, "OggS") != 0) {
        header.error = "not an Ogg stream";
        return header;
    }
    const size_t segments = bytes.size() > 26 ? uint8_t(bytes[26]) : 0;
    const size_t packet = 27 + segments;  // the identification packet starts right after the segment table
    if (bytes.size() < packet + 16 || bytes.compare(packet, 7, "\x01vorbis") != 0) {
        header.error = "no Vorbis identification header";
        return header;
    }
    header.channels = uint8_t(bytes[packet + 11]);
    header.rate = Le32(bytes, packet + 12);
    return header;
}

class SoundAssetTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = engine::Resources::AssetRoot();
        engine::Resources::SetAssetRoot(HOMEWARD_SOURCE_ASSETS);
        engine::AudioClip::ClearCache();
        // SDL's mixer decodes for real (its dummy driver under ctest), so a broken file fails here.
        engine::backend::SdlPlatform::Install();
    }
    void TearDown() override {
        engine::AudioClip::ClearCache();
        engine::Platform::Install(nullptr);
        engine::Resources::SetAssetRoot(saved_);
    }
    fs::path saved_;
};

TEST(SoundHeaderTest, TheHeaderReaderRejectsWhatIsNotVorbis) {
    EXPECT_EQ(ReadVorbisHeader("RIFF....WAVEfmt ").error, "not an Ogg stream");
    std::string ogg = "OggS" + std::string(22, '\0') + std::string(1, '\1') + std::string(1, '\x1e');
    EXPECT_EQ(ReadVorbisHeader(ogg + "\x01opus--").error, "no Vorbis identification header");
    std::string id = std::string("\x01vorbis") + std::string(4, '\0') + "\x02" + std::string("\x44\xac\0\0", 4);
    VorbisHeader header = ReadVorbisHeader(ogg + id + std::string(16, '\0'));
    EXPECT_EQ(header.error, "");
    EXPECT_EQ(header.channels, 2);
    EXPECT_EQ(header.rate, 44100u);
}

TEST_F(SoundAssetTest, EveryClipIsStereoVorbisAt44100Hz) {
    for (const auto& clip : ExpectedClips()) {
        fs::path file = ResourcesRoot() / (clip.path + ".ogg");
        ASSERT_TRUE(fs::is_regular_file(file)) << "missing " << file;
        VorbisHeader header = ReadVorbisHeader(ReadFile(file));
        EXPECT_EQ(header.error, "") << file;
        EXPECT_EQ(header.channels, 2) << file;
        EXPECT_EQ(header.rate, 44100u) << file;
    }
}

TEST_F(SoundAssetTest, EveryClipLoadsByItsNameAndLastsAsLongAsItsUseNeeds) {
    for (const auto& clip : ExpectedClips()) {
        auto loaded = engine::AudioClip::Load(clip.path);
        ASSERT_TRUE(loaded) << clip.path << " does not load";
        EXPECT_EQ(loaded->name(), fs::path(clip.path).filename().string());
        EXPECT_GE(loaded->length(), clip.shortest) << clip.path;
        EXPECT_LE(loaded->length(), clip.longest) << clip.path;
    }
}

TEST_F(SoundAssetTest, NoClipLiesThereThatNothingAsksFor) {
    std::set<std::string> expected;
    for (const auto& clip : ExpectedClips()) expected.insert(clip.path);
    for (const auto& entry : fs::recursive_directory_iterator(ResourcesRoot() / "Audio")) {
        if (!entry.is_regular_file()) continue;
        fs::path relative = fs::relative(entry.path(), ResourcesRoot());
        EXPECT_EQ(entry.path().extension(), ".ogg") << relative;
        EXPECT_TRUE(expected.count((relative.parent_path() / relative.stem()).generic_string())) << relative;
    }
}

}  // namespace
