/*
 * Turns level files and recorded runs into the numbers and script lines that the scenario tests
 * work with. Positions are summed from a level's JSON, divided by the walking speed and so become
 * times for key presses, either as plain pairs or through a builder that moves its own clock and
 * position along. Reduced copies of a level go into a run's folder, so the run must exist before
 * its arguments are put together. After a run, its samples are searched in time order for the
 * state at a given moment.
 */
#include "tests/scenario/LevelScript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <sstream>

namespace level_script {

using nlohmann::json;

std::optional<double> ObjectX(int level, const std::string& name) {
    std::ifstream in(std::string(HOMEWARD_SOURCE_ASSETS) + "/Scenes/Level" + std::to_string(level) + ".json");
    json scene = json::parse(in);
    std::optional<double> found;
    // Goes depth first and adds each parent's x: a child at -2 under a parent at 10 stands at 8.
    // The first object with the name wins, and nothing is returned if none has it.
    std::function<void(const json&, double)> walk = [&](const json& o, double parentX) {
        double x = parentX + (o.contains("position") ? o["position"][0].get<double>() : 0.0);
        if (!found && o.value("name", "") == name) found = x;
        if (o.contains("children"))
            for (const auto& c : o["children"]) walk(c, x);
    };
    for (const auto& o : scene["objects"]) walk(o, 0);
    return found;
}

namespace {
// A copy of the level without its vehicle generator, and without its hydrants unless `keepHydrants`, written
// into the run's folder; "--scene-file PATH" of it.
std::string LevelCopy(const HomewardRun& run, int level, bool keepHydrants) {
    const std::string file = "Level" + std::to_string(level) + ".json";
    std::ifstream in(std::string(HOMEWARD_SOURCE_ASSETS) + "/Scenes/" + file);
    json scene = json::parse(in);
    json kept = json::array();
    for (auto& o : scene["objects"]) {
        const std::string name = o.value("name", "");
        // Only top-level objects are looked at. The hydrant manager itself stays and loses just
        // its children.
        if (name == "VehicleManager") continue;
        if (name == "FireHydrantManager" && !keepHydrants) o.erase("children");
        kept.push_back(o);
    }
    scene["objects"] = kept;
    // The level number ends the file's name, as the managers read the level from it.
    const auto path = run.dir() / file;
    // The temporary stream closes at the end of this statement, so the file is complete before a
    // run opens it.
    std::ofstream(path) << scene.dump();
    return "--scene-file " + path.string();
}
}  // namespace

std::string CalmLevel(const HomewardRun& run, int level) { return LevelCopy(run, level, false); }

std::string LevelWithoutTraffic(const HomewardRun& run, int level) { return LevelCopy(run, level, true); }

json StateAt(const HomewardRun& run, double t) {
    json last;
    for (const auto& s : run.Samples()) {
        // The small margin keeps a sample whose time differs from t by rounding only. With no
        // sample that early the result is a null json.
        if (s["t"].get<double>() > t + 1e-6) break;
        last = s["state"];
    }
    return last;
}

namespace {
struct Wall {
    const char* name;
    int lines;
};
// Indexed by level - 1, so only levels 1 to 3 have an entry.
const Wall kWalls[] = {{"Wall_7", 1}, {"Wall_7", 2}, {"Wall_0", 1}};
}  // namespace

WallRemark ReadWallRemark(int level, double fromX, double start) {
    // Walking at 3 a second from x = 3.3 at 5 s, with the wall at 35, the figure reaches 35 - 1.7
    // = 33.3 after 10 s, at 15 s.
    constexpr double kFieldEdgeX = -1.7;  // where a figure from the left walks into the field
    return ReadWallRemarkAt(level,
                            start + (*ObjectX(level, kWalls[level - 1].name) + kFieldEdgeX - fromX) / kWalkSpeed);
}

WallRemark ReadWallRemarkAt(int level, double reach) {
    constexpr double kPressGap = 0.2;
    const int lines = kWalls[level - 1].lines;
    WallRemark remark;
    remark.reach = reach;
    std::ostringstream out;
    // For two lines the four taps come 0.2, 0.4, 0.6 and 0.8 s after reach, and holds is 4.5 * 0.2
    // = 0.9 s, just past the last one.
    for (int press = 1; press <= 2 * lines; ++press) {
        const double t = reach + press * kPressGap;
        out << t << " key down F\n" << t + 0.05 << " key up F\n";
    }
    remark.presses = out.str();
    remark.holds = (2 * lines + 0.5) * kPressGap;
    return remark;
}

json StateAtRealTime(const HomewardRun& run, double t) {
    json last;
    for (const auto& s : run.Samples()) {
        // A state without unscaledTime counts as time 0, so it never ends the search.
        if (s["state"].value("unscaledTime", 0.0) > t + 1e-6) break;
        last = s["state"];
    }
    return last;
}

std::string Args(int level, double seconds) {
    std::ostringstream out;
    out << "--scene Level" << level << " --seconds " << seconds << " --sample-every 6 --seed 3";
    return out.str();
}

double RequireX(int level, const std::string& name) {
    std::optional<double> x = ObjectX(level, name);
    EXPECT_TRUE(x.has_value()) << "Level" << level << " has no " << name;
    return x.value_or(0);
}

Script& Script::Line(double at, const std::string& line) {
    lines_.emplace_back(at, line);
    return *this;
}

Script& Script::Tap(const std::string& key, double wait) {
    Line(t, "key down " + key).Line(t + 0.05, "key up " + key);
    // The wait counts from the press, not from the release 0.05 s later.
    t += wait;
    return *this;
}

// From x = 3.56 to 9.56 D is held for 2 s and t moves on by 2.3; the extra 0.3 s lets the figure
// stand before the next step.
Script& Script::WalkTo(double target) {
    const double seconds = std::abs(target - x) / kWalkSpeed;
    Hold(target > x ? "D" : "A", seconds);
    t += seconds + 0.3;
    x = target;
    return *this;
}

// Leaves t alone, so the steps that follow overlap the hold.
Script& Script::Hold(const std::string& key, double seconds) {
    return Line(t, "key down " + key).Line(t + seconds, "key up " + key);
}

Script& Script::Wait(double seconds) {
    t += seconds;
    return *this;
}

Script& Script::Until(double at) {
    t = at;
    return *this;
}

std::string Script::Text() const {
    auto sorted = lines_;
    // Stability matters for a walk of no length, whose key goes down and up at the same time.
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::ostringstream out;
    for (const auto& [at, line] : sorted) out << at << " " << line << "\n";
    return out.str();
}

std::string Lines(std::initializer_list<std::pair<double, std::string>> lines) {
    // Unlike Script::Text, this does not sort.
    std::ostringstream out;
    for (const auto& [t, line] : lines) out << t << " " << line << "\n";
    return out.str();
}

}  // namespace level_script
