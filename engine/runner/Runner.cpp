#include "engine/runner/Runner.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/backend/SdlPlatform.h"
#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/VideoDevice.h"
#include "engine/render/DrawSystem.h"
#include "engine/resources/Resources.h"
#include "engine/runner/FrameLoop.h"
#include "engine/runner/InputScriptPlayer.h"
#include "engine/runner/StopSignals.h"
#include "engine/runner/Trace.h"
#include "engine/scene/World.h"
#include "engine/store/KeyValueStore.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

// A window that was dragged or stalled must not make the simulation jump.
constexpr float kMaxFrameTime = 0.1f;

// A build that checks for leaks at exit needs everything freed first.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kLeakChecked = true;
#else
constexpr bool kLeakChecked = false;
#endif

// Returns an empty string or why the dump could not be written.
std::string WriteDump(const std::string& path) {
    nlohmann::json dump = {{"scene", World::Get().sceneName()},
                           {"frame", Time::frameCount()},
                           {"t", Time::time()},
                           {"unscaledTime", Time::unscaledTime()},
                           {"store", KeyValueStore::Main().ToJson()},
                           {"state", Trace::State()}};
    errno = 0;
    std::ofstream out(path, std::ios::trunc);
    out << dump.dump(2) << '\n';
    // A full disk shows only when the buffer goes out, at the close.
    out.close();
    if (!out.fail()) return "";
    return errno ? std::strerror(errno) : "the write failed";
}

// A scene asked for by name must be one of the files under assets/Scenes; name them all when it is not.
void CheckSceneName(const std::string& name) {
    const std::filesystem::path file = World::SceneFile(name);
    if (std::filesystem::exists(file)) return;
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path(), error))
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    std::string list;
    for (const std::string& n : names) list += (list.empty() ? "" : ", ") + n;
    throw std::runtime_error("No scene \"" + name + "\" (" + file.string() +
                             " does not exist); the scenes are: " + (list.empty() ? "none" : list));
}

bool BudgetSpent(const RunOptions& o, long long frames) {
    if (o.frames && frames >= *o.frames) return true;
    if (o.seconds && Time::unscaledTime() + 1e-9 >= *o.seconds) return true;
    // A headless run that only asks for a screenshot ends once it has it.
    bool onlyShot = o.headless && !o.frames && !o.seconds && o.screenshotFrame > 0;
    return onlyShot && frames >= o.screenshotFrame;
}

class Session {
public:
    explicit Session(const RunOptions& o) : options_(o) {}

    int Run(const Runner::GameSetup& setup) {
        backend::SdlPlatform::Install();
        OpenStoreAndTrace();
        std::string first = setup ? setup(options_) : std::string();
        const std::string scene = options_.scene.empty() ? first : options_.scene;
        // The scene's files are parsed on a worker while the devices open.
        Resources::PrefetchScene(options_.sceneFile.empty() ? World::SceneFile(scene) : options_.sceneFile);
        OpenVideoAndInput();
        if (!options_.sceneFile.empty()) World::Get().LoadSceneNow(options_.sceneFile, true);
        else {
            CheckSceneName(scene);
            World::Get().LoadSceneNow(scene, false);
        }
        Loop();
        Close();
        return writeFailed_ ? 1 : 0;
    }

    void Close() {
        if (closed_) return;
        closed_ = true;
        if (!options_.dump.empty())
            if (std::string why = WriteDump(options_.dump); !why.empty()) WriteFailed("the dump", options_.dump, why);
        // Most runs saved every change as it happened; a save at exit would only sync the same bytes again.
        KeyValueStore::Main().SaveIfUnsaved();
        // A run that ends the process leaves the scene to the system with the window and the memory:
        // its objects only let go of listeners and pictures as they go, and that took 1 to 2 ms.
        if (!LeavesTeardownToSystem()) {
            World::Reset();
            // A tween may hold a clip or a picture of the scene just gone; it must let go while the
            // sound and the pictures are still there to hand them back to.
            TweenManager::Reset();
            Platform::Current().video().Close();
        }
        if (!Trace::Close()) WriteFailed("the trace", options_.trace, "a record could not be written");
    }

    // Ends the program once the run has written everything, leaving the window and the memory to the system.
    void EndProcessIfDone(int code) {
        if (!LeavesTeardownToSystem()) return;
        Log::CloseFile();
        std::fflush(nullptr);
        std::_Exit(code);
    }

private:
    bool LeavesTeardownToSystem() const { return options_.endsProcess && !kLeakChecked; }

    // A file the run was asked to write and could not: said on the terminal, and the run fails.
    void WriteFailed(const std::string& what, const std::string& path, const std::string& why) {
        writeFailed_ = true;
        Log::Fault("Could not write " + what + " " + path + ": " + why);
    }

    void SaveScreenshot() {
        if (!Platform::Current().video().SaveScreenshot(options_.screenshot))
            WriteFailed("the screenshot", options_.screenshot, "nothing was saved");
    }

    void OpenStoreAndTrace() {
        StopSignals::Install();
        prefDir_ = options_.store.empty() ? Platform::Current().PrefFolder() : options_.store;
        const std::string& prefDir = prefDir_;
        Log::OpenFile(prefDir);
        Trace::Open(options_.trace);
        Log::AddSink([](const std::string& line) { Trace::Log(line); });
        KeyValueStore::Main().Load(prefDir);
        Random::Seed(options_.seed);
        Time::Reset();
        Time::SetFixedDeltaTime(options_.fixedDt);
        FrameLoop::ResetClock();
        World::Get().SetSceneLoadedListener([](const std::string& name) { Trace::Scene(name); });
    }

    // The command line checks --window; a stored resolution reaches here unchecked, and one past what a
    // window can be fails inside the video driver. The window then takes its own default size.
    void DropOversizedWindow() {
        if (options_.windowWidth <= RunOptions::kMaxWindowWidth &&
            options_.windowHeight <= RunOptions::kMaxWindowHeight && options_.windowWidth >= 0 &&
            options_.windowHeight >= 0)
            return;
        Log::Fault("Ignored the stored window size " + std::to_string(options_.windowWidth) + "x" +
                   std::to_string(options_.windowHeight) + ": at most " + std::to_string(RunOptions::kMaxWindowWidth) +
                   "x" + std::to_string(RunOptions::kMaxWindowHeight));
        options_.windowWidth = options_.windowHeight = 0;
    }

    void OpenVideoAndInput() {
        DropOversizedWindow();
        VideoOptions video;
        video.headless = options_.headless;
        video.width = options_.windowWidth;
        video.height = options_.windowHeight;
        video.fullscreen = options_.fullscreen;
        video.cacheFolder = prefDir_ + "/cache";
        video.pace = video.vsync = !options_.uncapped;
        Platform::Current().video().Open(video);
        if (options_.renderScale) DrawSystem::SetRenderScale(*options_.renderScale);
        if (options_.headless && !options_.screenshot.empty()) shotFrame_ = ScreenshotFrame();
        if (!options_.inputScript.empty()) script_.Load(options_.inputScript);
        if (auto length = RunLength()) script_.RejectLinesAfter(*length);
    }

    // Seconds the run lasts, when the command line fixes it (a window run of N frames lasts as long
    // as its frames take).
    std::optional<double> RunLength() const {
        if (options_.seconds) return *options_.seconds;
        if (!options_.headless) return std::nullopt;
        if (options_.frames) return static_cast<double>(*options_.frames) * options_.fixedDt;
        if (options_.screenshotFrame > 0) return static_cast<double>(options_.screenshotFrame) * options_.fixedDt;
        return std::nullopt;
    }

    void Loop() {
        using Clock = std::chrono::steady_clock;
        auto last = Clock::now();
        long long frames = 0;
        Platform& platform = Platform::Current();
        VideoDevice& video = platform.video();
        while (!BudgetSpent(options_, frames) && !platform.QuitRequested() && !StopSignals::received()) {
            float dt = options_.fixedDt;
            if (!options_.headless) {
                auto now = Clock::now();
                dt = std::min(kMaxFrameTime, std::chrono::duration<float>(now - last).count());
                last = now;
            }
            platform.PumpEvents();
            script_.Advance(Time::unscaledTime());
            // Headless runs draw only the frame a screenshot asks for: a 1080p software frame costs
            // more than a hundred simulated ones.
            FrameLoop::Step(dt, !options_.headless || frames + 1 == shotFrame_);
            ++frames;
            KeyValueStore::Main().SaveIfChanged();
            if (options_.sampleEvery > 0 && frames % options_.sampleEvery == 0) Trace::Sample();
            if (!options_.screenshot.empty() && frames == options_.screenshotFrame) SaveScreenshot();
            if (!options_.headless) video.Present();
        }
        if (!options_.screenshot.empty() && options_.screenshotFrame < 0) SaveScreenshot();
        if (!options_.screenshot.empty() && options_.screenshotFrame > 0 && frames < options_.screenshotFrame)
            WriteFailed("the screenshot", options_.screenshot,
                        "the run ended at frame " + std::to_string(frames) + ", before frame " +
                            std::to_string(options_.screenshotFrame));
    }

    // The frame a headless screenshot is taken of: the one asked for, or the last one of the budget.
    long long ScreenshotFrame() const {
        if (options_.screenshotFrame > 0) return options_.screenshotFrame;
        if (options_.frames) return *options_.frames;
        if (options_.seconds) return static_cast<long long>(std::ceil(*options_.seconds / options_.fixedDt - 1e-6));
        return 1;
    }

    RunOptions options_;
    InputScriptPlayer script_;
    long long shotFrame_ = 0;
    bool closed_ = false;
    bool writeFailed_ = false;
    std::string prefDir_;
};

}  // namespace

int Runner::Run(const RunOptions& options, const GameSetup& setup) {
    Session session(options);
    int code = 1;
    try {
        code = session.Run(setup);
    } catch (const std::exception& e) {
        Log::Fault(e.what());
        session.Close();
    }
    session.EndProcessIfDone(code);
    return code;
}

}  // namespace engine
