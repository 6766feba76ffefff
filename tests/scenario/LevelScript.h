#pragma once
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/scenario/HomewardRun.h"

// What scenario tests of the real levels share: where things stand in a level file, the sampled
// state at a moment, and input scripts written as (time, line) pairs.
namespace level_script {

constexpr double kWalkSpeed = 3;
// Control starts when the bus has left, a little after four seconds; scripts begin after that.
constexpr double kPlay = 5.0;
constexpr double kStartX = 3.56;  // where the figure steps off the bus

// World x of a named object in a level file (the sum of the positions down the tree).
std::optional<double> ObjectX(int level, const std::string& name);
// The same for an object the test cannot do without: a missing one fails the test and reads as 0.
double RequireX(int level, const std::string& name);

// A timed input script built step by step as a player would play it: walks at the figure's speed, key
// taps and holds, waits. `t` is the time the next step starts, `x` where the figure then stands. Lines
// may be added out of time order; the text has them sorted, same times in the order they came.
class Script {
public:
    explicit Script(double startX = kStartX) : x(startX) {}
    double t = kPlay;
    double x;

    Script& Line(double at, const std::string& line);
    // Presses and releases `key` now, then lets `wait` seconds pass.
    Script& Tap(const std::string& key, double wait = 0.4);
    Script& WalkTo(double target);
    // Holds `key` from now for `seconds` while the next steps run.
    Script& Hold(const std::string& key, double seconds);
    Script& Wait(double seconds);
    Script& Until(double at);
    std::string Text() const;

private:
    std::vector<std::pair<double, std::string>> lines_;
};
// The last sample taken at or before `t` seconds of game time.
nlohmann::json StateAt(const HomewardRun& run, double t);
// The last sample taken at or before `t` seconds of real time, for moments when the game's time stands still
// (a remark on the screen, the night after the bed).
nlohmann::json StateAtRealTime(const HomewardRun& run, double t);
// "--scene LevelN --seconds S", sampled every 6 frames with a fixed seed.
std::string Args(int level, double seconds);
// A street's talking wall stops a figure walking right into its field and waits for the player:
// Interactive first finishes a line's typing and then goes on, so two presses a line read the remark
// to its end, and a figure still walking on afterwards.
struct WallRemark {
    double reach = 0;  // when the figure walks into the wall's field
    double holds = 0;  // how long the remark keeps it there
    std::string presses;
};
// For a figure walking right from `fromX`, starting at `start` seconds.
WallRemark ReadWallRemark(int level, double fromX, double start);
// For a figure that walks into the field at `reach` seconds.
WallRemark ReadWallRemarkAt(int level, double reach);

// "--scene-file PATH" of a copy of the level without its traffic and its hydrants, written into the
// run's folder, for walks that test something else and would otherwise be soaked on the way.
std::string CalmLevel(const HomewardRun& run, int level);
// The same copy with its hydrants kept: only the traffic is left out.
std::string LevelWithoutTraffic(const HomewardRun& run, int level);

// "T LINE\n" for each pair, in order.
std::string Lines(std::initializer_list<std::pair<double, std::string>> lines);

}  // namespace level_script
