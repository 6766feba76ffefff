// Memory of each level with all its music playing at once (target: a peak under 150 MB per level).
// Every music clip the level can play (street, forest, rain bed, home, each shop's, its game over and, in
// the last street, the finale) is loaded through the clip cache and played on a source of its own from the
// first sample on, while the level runs on; the process's peak resident size is read at the end.
// Each level runs in a process of its own, so one's peak does not hide another's. In a window when there is
// a display (run under `xvfb-run -a` for the figures a player's machine sees), else headless; sound goes to
// SDL's disk driver writing to /dev/null, so the music is really decoded and mixed.
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/backend/SdlMixer.h"
#include "engine/runner/Runner.h"
#include "engine/runner/Trace.h"
#include "engine/scene/World.h"
#include "game/audio/AudioManager.h"
#include "game/boot/GameBoot.h"
#include "game/boot/GameTraceState.h"
#include "game/world/Home.h"
#include "game/world/Shop.h"

namespace {

int level = 1;
int musicPlaying = 0;
int mostStreamed = 0;

std::vector<std::string> LevelMusic() {
    std::set<std::string> names = {"Main", "Forest", "Rain", "Dead" + std::to_string(level)};
    if (level == 3) names.insert("Ending");
    for (Shop* shop : engine::World::Get().FindObjectsOfType<Shop>(true)) names.insert(shop->music);
    for (Home* home : engine::World::Get().FindObjectsOfType<Home>(true)) names.insert(home->music);
    return {names.begin(), names.end()};
}

// Once the level's managers are there: a looping source per music clip, all playing.
void PlayAllMusic() {
    if (musicPlaying > 0 || !AudioManager::Instance()) return;
    for (const std::string& name : LevelMusic()) {
        auto clip = engine::AudioClip::Load(AudioManager::MusicPath + name);
        if (!clip) {
            std::fprintf(stderr, "Level%d: no music %s\n", level, name.c_str());
            continue;
        }
        auto* source = engine::World::Get().CreateObject("BenchMusic_" + name)->AddComponent<engine::AudioSource>();
        source->loop = true;
        source->SetClip(clip);
        source->Play();
        ++musicPlaying;
    }
}

std::string Setup(engine::RunOptions& options) {
    std::string scene = GameBoot::Setup(options);
    engine::Trace::SetStateProvider([] {
        PlayAllMusic();
        mostStreamed = std::max(mostStreamed, engine::backend::SdlMixer::streamingVoices());
        return GameTraceState::Collect();
    });
    return scene;
}

int RunLevel() {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    auto dir = std::filesystem::temp_directory_path() /
               ("homeward-bench-music-" + std::to_string(level) + "-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    engine::RunOptions o;
    o.scene = "Level" + std::to_string(level);
    o.store = (dir / "store").string();
    o.trace = (dir / "trace.jsonl").string();
    o.sampleEvery = 30;
    o.seconds = 20;
    o.headless = std::getenv("DISPLAY") == nullptr;
    o.fullscreen = false;
    o.windowWidth = 1920;
    o.windowHeight = 1080;
    int code = engine::Runner::Run(o, Setup);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("Level%d %s: peak %.1f MB with %d music clips playing (%d voices at most streamed from their files)\n",
                level, o.headless ? "headless" : "in a 1920x1080 window", double(usage.ru_maxrss) / 1024.0,
                musicPlaying, mostStreamed);
    std::filesystem::remove_all(dir);
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2) {
        level = std::atoi(argv[1]);
        return RunLevel();
    }
    int failed = 0;
    for (int l = 1; l <= 3; ++l) {
        const std::string cmd = std::string(argv[0]) + " " + std::to_string(l);
        failed += std::system(cmd.c_str()) != 0;
    }
    return failed;
}
