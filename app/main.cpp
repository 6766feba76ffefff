// The one executable: plays the game in a window, or runs it headless for tests and automation.
#include <CLI/CLI.hpp>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <sstream>

#include "engine/log/Log.h"
#include "engine/runner/Runner.h"
#include "game/boot/GameBoot.h"

namespace {

// A number within [low, high]. CLI11's own range checks let "nan" through (every comparison with it
// is false), and a run of "nan" seconds never ends.
CLI::Validator FiniteIn(double low, double high) {
    // The range text is made once and copied into the check, because CLI11 keeps the validator and
    // calls it during parsing, after this function has returned.
    std::ostringstream bounds;
    bounds << "[" << low << " - " << high << "]";
    std::string range = bounds.str();
    return CLI::Validator(
        [low, high, range](std::string& text) -> std::string {
            char* end = nullptr;
            double value = std::strtod(text.c_str(), &end);
            // An empty text needs its own test: strtod reads nothing from it and leaves end on the
            // terminator, which looks like a full parse of 0. Trailing characters, as in "5s",
            // leave end on the "s" and are refused. "1e999" overflows to infinity and fails the
            // finite test.
            if (text.empty() || *end != '\0' || !std::isfinite(value)) return "expected a number, got '" + text + "'";
            // Both bounds are inclusive. A returned text is CLI11's error message, and an empty
            // one means the value passed.
            if (value < low || value > high) return "Value " + text + " not in range " + range;
            return "";
        },
        "NUMBER in " + range);
}

// "--screenshot shot.png@120" saves frame 120; without "@FRAME" the last frame.
bool ParseScreenshot(const std::string& value, engine::RunOptions& o) {
    auto at = value.rfind('@');
    if (at == std::string::npos) {
        // screenshotFrame keeps its default here.
        o.screenshot = value;
        return true;
    }
    o.screenshot = value.substr(0, at);
    try {
        o.screenshotFrame = std::stoll(value.substr(at + 1));
    } catch (const std::exception&) {
        // stoll throws both when no digits follow the "@" and when the number does not fit.
        return false;
    }
    // Refuses frame 0, negative frames and a value such as "@5" that names no file.
    return o.screenshotFrame > 0 && !o.screenshot.empty();
}

// Splits at the first "x", so "1280x720" gives 1280 and 720, while "640x" fails because stoi
// throws on an empty text. The sizes are written to the options before they are checked, so after
// a false result the options must not be used; main exits then.
bool ParseWindow(const std::string& value, engine::RunOptions& o) {
    auto x = value.find('x');
    if (x == std::string::npos) return false;
    try {
        o.windowWidth = std::stoi(value.substr(0, x));
        o.windowHeight = std::stoi(value.substr(x + 1));
    } catch (const std::exception&) {
        return false;
    }
    return o.windowWidth >= 64 && o.windowHeight >= 36 && o.windowWidth <= engine::RunOptions::kMaxWindowWidth &&
           o.windowHeight <= engine::RunOptions::kMaxWindowHeight;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Homeward in the Rain: a paper figure walks home through the rain."};
    app.set_version_flag("--version", std::string("homeward ") + HOMEWARD_VERSION);
    engine::RunOptions o;
    // These locals take the raw values and reach the run options only after parsing, once it is
    // known which were given.
    std::string screenshot, window;
    double seconds = 0;
    long long frames = 0;
    float renderScale = 1;
    bool fullscreen = false, windowed = false, verbose = false;

    // Kept so that --scene-file can exclude it: a run starts from a name or from a file, not both.
    auto* sceneOpt = app.add_option("--scene", o.scene, "Scene to start in, by name (e.g. Level1)");
    app.add_option("--scene-file", o.sceneFile, "Scene to start in, by file")
        ->excludes(sceneOpt)
        ->check(CLI::ExistingFile);
    app.add_flag("--headless", o.headless, "No window and no sound device; fixed frame time");
    auto* secondsOpt = app.add_option("--seconds", seconds, "Stop after this many seconds")
                           ->check(FiniteIn(engine::RunOptions::kMinSeconds, engine::RunOptions::kMaxSeconds));
    // A run is limited by time or by frames; giving both is a parse error.
    app.add_option("--frames", frames, "Stop after this many frames")->check(CLI::PositiveNumber)->excludes(secondsOpt);
    app.add_option("--fixed-dt", o.fixedDt, "Seconds per simulation step (default 1/60)")->check(FiniteIn(0.001, 0.1));
    app.add_option("--seed", o.seed, "Seed of every random source");
    app.add_option("--input-script", o.inputScript, "Timed input, one event a line")->check(CLI::ExistingFile);
    app.add_option("--trace", o.trace, "Write a JSON-lines trace of events, logs, scenes and samples");
    app.add_option("--sample-every", o.sampleEvery, "Frames between state samples in the trace")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--dump", o.dump, "Write the final state and the whole store as JSON at exit");
    app.add_option("--store", o.store, "Folder of the saved progress and settings (default: the per-user folder)");
    app.add_option("--language", o.language, "Language for this run")->check(CLI::IsMember({"zh", "en", "ja"}));
    app.add_flag("--touch", o.touch, "Show the on-screen touch controls");
    app.add_option("--screenshot", screenshot, "Save a PNG of a frame: FILE or FILE@FRAME");
    app.add_option("--window", window, "A window of this size for this run, WxH (full screen only with --fullscreen)");
    auto* fullOpt = app.add_flag("--fullscreen", fullscreen, "Full screen for this run");
    app.add_flag("--windowed", windowed, "Windowed for this run")->excludes(fullOpt);
    app.add_option("--render-scale", renderScale, "Draw the world at this fraction of the screen's size, 0.25 to 1")
        ->check(CLI::Range(0.25, 1.0));
    app.add_flag("--uncapped", o.uncapped, "Draw frames as fast as they come: no vsync, no frame cap (for measuring)");
    app.add_flag("--verbose", verbose, "Print every log line, not only the faults");
    // On a bad option, and also for --help and --version, this macro returns from main with
    // CLI11's exit code, so nothing below runs.
    CLI11_PARSE(app, argc, argv);

    engine::Log::SetVerbose(verbose);

    // Presence is tested, not the value: an explicit "--render-scale 1" equals the local's default
    // and must still be passed on, while an unset frames of 0 must not become a limit.
    if (app.count("--seconds")) o.seconds = seconds;
    if (app.count("--frames")) o.frames = frames;
    if (app.count("--render-scale")) o.renderScale = renderScale;
    // With neither a mode flag nor a window size, o.fullscreen stays untouched. "--window 1280x720
    // --fullscreen" stays full screen, and the size alone turns it off.
    if (fullscreen) o.fullscreen = true;
    // A size asked for is a window's size, whatever the stored setting says.
    if (windowed || (!window.empty() && !fullscreen)) o.fullscreen = false;
    // The text is split only here, after CLI11 has accepted the command line, so its errors are
    // printed by hand and end with status 2.
    if (!screenshot.empty() && !ParseScreenshot(screenshot, o)) {
        std::cerr << "--screenshot: expected FILE or FILE@FRAME with FRAME > 0, got '" << screenshot << "'\n";
        return 2;
    }
    if (!window.empty() && !ParseWindow(window, o)) {
        std::cerr << "--window: expected WxH such as 1280x720, from 64x36 up to " << engine::RunOptions::kMaxWindowWidth
                  << "x" << engine::RunOptions::kMaxWindowHeight << ", got '" << window << "'\n";
        return 2;
    }
    // A headless run draws offscreen and never speaks to a display. Without one, D-Bus does not try to
    // start a session bus for SDL either where none runs (a fork of the whole process, 2 to 4 ms of each run).
    if (o.headless) unsetenv("DISPLAY");
    o.endsProcess = true;
    // Setup is passed as a function for the runner to use, and the runner's result becomes the
    // exit status.
    return engine::Runner::Run(o, GameBoot::Setup);
}
