// Plays each level in a 1920x1080 window for 20 s, holding D so the figure walks on as soon as it
// has control, at 60 frames a second as a player would see it, and prints for each: the first drawn
// frame (from the start of the process), peak memory, CPU seconds per second (the rasteriser's
// threads included), the overdraw (pixels filled per pixel of the screen) and the median and worst
// frame time, the worst both over the whole run and once the first second is over (after it,
// every picture that loads is one the walk brought into view, which must not cost a frame more
// than 4 ms over the median). Each level runs in a process of its own, so its peak memory is its
// own. Run under `xvfb-run -a -s "-screen 0 1920x1080x24"` where there is no display.
// Then every frame that made, waited for, uploaded or let go of a picture (or made a step of a texture
// or atlas page ahead) is listed with how much slower than the median it was and where its picture
// time went. It is a picture frame when that picture time is what made it slow (without it, it would
// be within 4 ms of the median); the worst picture frame is held to the 4 ms rule, and the slow
// frames that were not slow for picture work are counted apart (the first second, a scene load,
// slow for something else while touching pictures, anything else). `--list N` lists only the N slowest picture frames
// (0: all of them).
//   bench_level_play [--seconds S] [--levels 1,2,3] [--render-scale F] [--software] [--list N]
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/backend/SdlPlatform.h"
#include "engine/backend/SdlRenderer.h"
#include "engine/platform/Platform.h"
#include "engine/platform/VideoDevice.h"
#include "engine/render/DrawSystem.h"
#include "engine/runner/FrameLoop.h"
#include "engine/runner/InputScriptPlayer.h"
#include "engine/scene/World.h"
#include "engine/store/KeyValueStore.h"
#include "engine/time/Time.h"

extern char** environ;

using namespace engine;
using Clock = std::chrono::steady_clock;

namespace {

struct Options {
    double seconds = 20;
    std::string levels = "1,2,3";
    float renderScale = 1;
    bool software = false;
    int list = 0;
    int level = 0;  // set in the child that plays one level
};

Options Parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : "";
        if (a == "--software") o.software = true;
        else if (a == "--seconds") o.seconds = std::atof(value);
        else if (a == "--levels") o.levels = value;
        else if (a == "--render-scale") o.renderScale = static_cast<float>(std::atof(value));
        else if (a == "--level") o.level = std::atoi(value);
        else if (a == "--list") o.list = std::atoi(value);
    }
    return o;
}

// Seconds since this process started, from the kernel's record of its start.
double SinceProcessStart() {
    std::ifstream stat("/proc/self/stat");
    std::string all((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    std::istringstream rest(all.substr(all.rfind(')') + 2));
    std::string field;
    for (int i = 3; i <= 22; ++i) rest >> field;  // field 22: start time in clock ticks after boot
    double started = std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9 - started;
}

double CpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

using PictureStats = backend::TextureCache::Stats;

PictureStats PictureStatsNow() {
    auto* sdl = dynamic_cast<backend::SdlRenderer*>(RenderBackend::Current());
    return sdl ? sdl->textures().stats() : PictureStats{};
}

// A frame that touched pictures is a picture frame when its picture work is what made it slow:
// without that work it would have been within 4 ms of the median (or it was not slow at all). One
// slow for something else while it did a little picture work is counted apart, not held to the rule.
enum class Cause { Start, SceneLoad, Picture, PictureButSlowElse, Other };

// One frame: its cost, and what of it went to pictures.
struct Frame {
    double at = 0;  // seconds into the run
    double work = 0;
    Cause cause = Cause::Other;
    PictureStats pictures;  // this frame's share (counts and seconds)
    double overdraw = 0;
};

PictureStats Difference(const PictureStats& after, const PictureStats& before) {
    PictureStats d;
    d.made = after.made - before.made;
    d.waited = after.waited - before.waited;
    d.uploaded = after.uploaded - before.uploaded;
    d.released = after.released - before.released;
    d.madeSeconds = after.madeSeconds - before.madeSeconds;
    d.waitSeconds = after.waitSeconds - before.waitSeconds;
    d.queueSeconds = after.queueSeconds - before.queueSeconds;
    d.uploadSeconds = after.uploadSeconds - before.uploadSeconds;
    d.releaseSeconds = after.releaseSeconds - before.releaseSeconds;
    d.steps = after.steps - before.steps;
    d.stepSeconds = after.stepSeconds - before.stepSeconds;
    return d;
}

bool TouchedPictures(const PictureStats& d) { return d.made + d.waited + d.uploaded + d.released + d.steps > 0; }

// What the main thread spent on pictures in the frame.
double PictureSeconds(const PictureStats& d) {
    return d.madeSeconds + d.waitSeconds + d.queueSeconds + d.uploadSeconds + d.releaseSeconds + d.stepSeconds;
}

constexpr double kRule = 0.004;

// Picture frames are told once the median is known.
void TellPictureFrames(std::vector<Frame>& frames, double median) {
    for (Frame& f : frames)
        if (f.cause == Cause::Picture && f.work - PictureSeconds(f.pictures) > median + kRule)
            f.cause = Cause::PictureButSlowElse;
}

void PrintPictureFrame(const Frame& f, double median) {
    const PictureStats& d = f.pictures;
    std::printf(
        "  %c %6.2f s  %+6.1f ms  made %d %.1f ms  waited %d %.1f ms  uploaded %d %.1f ms  released %d %.1f ms"
        "  steps %d %.1f ms  queued %.1f ms\n",
        f.cause == Cause::Picture ? ' ' : '~', f.at, (f.work - median) * 1e3, d.made, d.madeSeconds * 1e3, d.waited,
        d.waitSeconds * 1e3, d.uploaded, d.uploadSeconds * 1e3, d.released, d.releaseSeconds * 1e3, d.steps,
        d.stepSeconds * 1e3, d.queueSeconds * 1e3);
}

// The frames that touched pictures (the slowest first when only some are listed; "~" marks one
// slow for something else), the worst picture frame against the 4 ms rule, and the slow frames
// that were not slow for their picture work, by cause.
void ReportPictureFrames(std::vector<Frame> frames, double median, int list) {
    TellPictureFrames(frames, median);
    std::vector<Frame> pictures;
    for (const Frame& f : frames)
        if (f.cause == Cause::Picture || f.cause == Cause::PictureButSlowElse) pictures.push_back(f);
    if (list > 0) {
        std::sort(pictures.begin(), pictures.end(), [](const Frame& a, const Frame& b) { return a.work > b.work; });
        if (pictures.size() > static_cast<size_t>(list)) pictures.resize(static_cast<size_t>(list));
    }
    std::printf("  picture frames%s:\n", list > 0 ? " (the slowest)" : "");
    for (const Frame& f : pictures) PrintPictureFrame(f, median);
    const Frame* worst = nullptr;
    int count = 0, over = 0;
    for (const Frame& f : frames) {
        if (f.cause != Cause::Picture) continue;
        ++count;
        over += f.work > median + kRule;
        if (!worst || f.work > worst->work) worst = &f;
    }
    if (worst)
        std::printf(
            "  worst picture frame %+.1f ms against the median (%.1f ms at %.2f s) of %d, %d over 4 ms: 4 ms rule %s\n",
            (worst->work - median) * 1e3, worst->work * 1e3, worst->at, count, over,
            worst->work <= median + kRule ? "HOLDS" : "BROKEN");
    else std::printf("  no picture frames: 4 ms rule HOLDS\n");
    const char* names[] = {"the first second", "a scene load", "", "slow for something else (~ above)", "other"};
    for (Cause c : {Cause::Start, Cause::SceneLoad, Cause::PictureButSlowElse, Cause::Other}) {
        int slow = 0;
        double worstOther = 0;
        for (const Frame& f : frames) {
            if (f.cause != c) continue;
            worstOther = std::max(worstOther, f.work - median);
            slow += f.work > median + kRule;
        }
        std::printf("  not slow for picture work, %s: %d frames more than 4 ms over the median, worst %+.1f ms\n",
                    names[static_cast<int>(c)], slow, worstOther * 1e3);
    }
}

// Where the frames slow for something else fall: each second of the walk with a few of them, with
// how much they filled against the run's median, so a stretch of street that costs more to draw is
// told from stalls.
void ReportSlowStretches(std::vector<Frame> frames, double median, double medianOverdraw) {
    TellPictureFrames(frames, median);
    std::printf("  seconds with 3 or more frames slow for something else (overdraw against %.2f):", medianOverdraw);
    int any = 0;
    for (int second = 1; second < 600; ++second) {
        std::vector<double> filled;
        for (const Frame& f : frames) {
            const bool elsewhere = f.cause == Cause::Other || f.cause == Cause::PictureButSlowElse;
            if (elsewhere && static_cast<int>(f.at) == second && f.work > median + kRule) filled.push_back(f.overdraw);
        }
        if (filled.size() < 3) continue;
        std::printf("%s %d s %zu (%.2f)", any++ ? "," : "", second, filled.size(), Median(filled));
    }
    std::printf("%s\n", any ? "" : " none");
}

std::filesystem::path WalkScript() {
    auto path = std::filesystem::temp_directory_path() / ("homeward-bench-walk-" + std::to_string(getpid()) + ".txt");
    std::ofstream(path) << "0 key down D\n";
    return path;
}

int PlayOneLevel(const Options& o) {
    auto store = std::filesystem::temp_directory_path() / ("homeward-bench-play-" + std::to_string(getpid()));
    std::filesystem::create_directories(store);
    backend::SdlPlatform::Install();
    KeyValueStore::Main().Load(store.string());
    // As a player who chose it: a first start would pick its own scale partway through the run.
    KeyValueStore::Main().SetInt("RenderScale", static_cast<int>(std::lround(o.renderScale * 100)));
    Time::Reset();
    FrameLoop::ResetClock();
    VideoOptions video;
    video.width = 1920;
    video.height = 1080;
    video.fullscreen = false;
    video.pace = false;  // paced here, so the frame's own cost can be told from the wait
    video.vsync = false;
    VideoDevice& device = Platform::Current().video();
    device.Open(video);
    DrawSystem::SetRenderScale(o.renderScale);
    RenderBackend* renderer = RenderBackend::Current();
    InputScriptPlayer script;
    const std::filesystem::path walk = WalkScript();
    script.Load(walk.string());
    std::filesystem::remove(walk);
    World::Get().LoadSceneNow("Level" + std::to_string(o.level), false);

    const double period = 1.0 / 60.0;
    std::vector<double> frames, afterFirstSecond, overdraw;
    std::vector<Frame> record;
    double firstFrame = 0, cpuStart = 0;
    auto start = Clock::now(), last = start, due = start;
    Platform& platform = Platform::Current();
    while (std::chrono::duration<double>(Clock::now() - start).count() < o.seconds && !platform.QuitRequested()) {
        auto begin = Clock::now();
        float dt = frames.empty() ? static_cast<float>(period)
                                  : std::min(0.1f, std::chrono::duration<float>(begin - last).count());
        last = begin;
        const PictureStats before = PictureStatsNow();
        const std::string scene = World::Get().sceneName();
        platform.PumpEvents();
        script.Advance(Time::unscaledTime());
        FrameLoop::Step(dt, true);
        device.Present();
        double work = std::chrono::duration<double>(Clock::now() - begin).count();
        Frame f;
        f.at = std::chrono::duration<double>(begin - start).count();
        f.work = work;
        f.pictures = Difference(PictureStatsNow(), before);
        f.overdraw = renderer ? renderer->lastOverdraw() : 0;
        if (frames.empty() || scene != World::Get().sceneName() || World::Get().sceneLoadPending())
            f.cause = Cause::SceneLoad;
        else if (TouchedPictures(f.pictures)) f.cause = Cause::Picture;
        else if (f.at <= 1.0) f.cause = Cause::Start;
        if (!frames.empty()) record.push_back(f);
        if (frames.empty()) {
            firstFrame = SinceProcessStart();
            cpuStart = CpuSeconds();
            start = Clock::now();
        } else if (std::chrono::duration<double>(begin - start).count() > 1.0) {
            afterFirstSecond.push_back(work);
        }
        frames.push_back(work);
        if (renderer) overdraw.push_back(renderer->lastOverdraw());
        due = std::max(due + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(period)),
                       Clock::now());
        std::this_thread::sleep_until(due);
    }
    double wall = std::chrono::duration<double>(Clock::now() - start).count();
    double cpu = CpuSeconds() - cpuStart;
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    frames.erase(frames.begin());  // the first frame loads the level and is reported on its own
    double median = Median(frames);
    double worstLater =
        afterFirstSecond.empty() ? 0 : *std::max_element(afterFirstSecond.begin(), afterFirstSecond.end());
    std::printf(
        "Level%d  first frame %.3f s  peak %.0f MiB  cpu %.2f s/s  overdraw %.2f  frame median %.1f ms  worst %.1f ms"
        "  worst after 1 s %.1f ms (%s)  %zu frames\n",
        o.level, firstFrame, static_cast<double>(u.ru_maxrss) / 1024.0, cpu / wall, Median(overdraw), median * 1e3,
        frames.empty() ? 0 : *std::max_element(frames.begin(), frames.end()) * 1e3, worstLater * 1e3,
        worstLater <= median + kRule ? "within 4 ms of the median" : "MORE than 4 ms over the median",
        frames.size() + 1);
    ReportPictureFrames(record, median, o.list);
    ReportSlowStretches(record, median, Median(overdraw));
    std::fflush(stdout);
    World::Reset();
    device.Close();
    std::filesystem::remove_all(store);
    return 0;
}

// Runs this program again for one level, so each level's peak memory is measured alone.
int SpawnLevel(const char* self, const Options& o, int level) {
    std::vector<std::string> args{self,
                                  "--level",
                                  std::to_string(level),
                                  "--seconds",
                                  std::to_string(o.seconds),
                                  "--render-scale",
                                  std::to_string(o.renderScale),
                                  "--list",
                                  std::to_string(o.list)};
    if (o.software) args.push_back("--software");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, "/proc/self/exe", nullptr, nullptr, argv.data(), environ) != 0) return 1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    Options o = Parse(argc, argv);
    if (o.software) setenv("SDL_RENDER_DRIVER", "software", 1);
    if (o.level > 0) return PlayOneLevel(o);
    if (!std::getenv("DISPLAY")) {
        std::printf("No display: run under xvfb-run -a -s \"-screen 0 1920x1080x24\".\n");
        return 0;
    }
    std::printf("%s renderer, world drawn at %.0f %% of 1920x1080, %.0f s a level\n",
                o.software ? "software" : "default", o.renderScale * 100, o.seconds);
    std::fflush(stdout);
    int failed = 0;
    std::stringstream levels(o.levels);
    for (std::string level; std::getline(levels, level, ',');) failed += SpawnLevel(argv[0], o, std::stoi(level)) != 0;
    return failed == 0 ? 0 : 1;
}
