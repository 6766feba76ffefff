// The hydrant of the second street as the figure meets it: its jet wets on top of the rain unless the
// umbrella is turned to it, and its drawn water stops where the figure or the umbrella stands.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/scenario/HomewardRun.h"
#include "tests/scenario/LevelScript.h"

namespace {

using level_script::kPlay;
using level_script::kWalkSpeed;
using level_script::ObjectX;
using level_script::Script;
using nlohmann::json;

constexpr int kLevel = 2;

// The hydrant's left jet keeps its own clock from the start: after its delay it is off 3.5 s and on 3 s, so it
// comes on for the seventh time at 43.65 s, after the figure has walked there under its raised umbrella.
constexpr double kJetOn = 43.65;
constexpr double kJetOff = 46.65;
constexpr double kInJet = -2.0;     // from the hydrant: in the left jet, 1.64 from its nozzle
constexpr double kOutOfJet = -5.6;  // from the hydrant: two units clear of the left jet's end
constexpr double kJetRate = 0.8;    // water a second from a jet, on top of the rain

double Hydrant() { return *ObjectX(kLevel, "FireHydrant_0"); }

// The level's street and hydrant without its traffic: the third section's vehicles pass every few seconds,
// and their splashes would soak the figure before a measure ends.
std::string Street(const HomewardRun& run, double seconds) {
    return level_script::LevelWithoutTraffic(run, kLevel) + " --seconds " + std::to_string(seconds) +
           " --sample-every 1 --seed 3";
}

// Walks up to the hydrant's left jet, standing at `x` before the jet comes on.
Script ToTheJet(double x) {
    Script s;
    s.WalkTo(x);
    EXPECT_LT(s.t, kJetOn) << "the figure is late for the jet";
    return s;
}

struct Rise {
    double perSecond = 0;
    bool jetOn = true;
    int frames = 0;
    int wetFrames = 0;  // in which the jet wets the figure
    double worn = 0;    // umbrella durability lost
};

// How fast the wetness rises between `from` and `to`, whether the left jet sprayed all that time, and in how many
// of its frames it wet the figure.
Rise RiseBetween(const HomewardRun& run, double from, double to) {
    Rise rise;
    json first;
    json last;
    for (const auto& sample : run.Samples()) {
        const double t = sample["t"].get<double>();
        if (t < from || t > to) continue;
        const json& state = sample["state"];
        rise.jetOn = rise.jetOn && state["hydrants"]["FireHydrant_0"]["left"]["on"].get<bool>();
        ++rise.frames;
        rise.wetFrames += state["inSplashing_particle"].get<bool>();
        if (first.is_null()) first = sample;
        last = sample;
    }
    if (first.is_null() || last == first) return rise;
    rise.perSecond = (last["state"]["curWater"].get<double>() - first["state"]["curWater"].get<double>()) /
                     (last["t"].get<double>() - first["t"].get<double>());
    rise.worn = first["state"]["currentDurability"].get<double>() - last["state"]["currentDurability"].get<double>();
    return rise;
}

constexpr double kHoldFrom = kJetOn - 0.5;
constexpr double kHoldTo = kJetOn + 0.7;
// From when the jet reaches out past its first piece to the end of the hold.
constexpr double kMeasureFrom = kJetOn + 0.25;

// The figure stands `fromHydrant` from the hydrant holding `key` (none: the umbrella up) while the jet is on.
Rise Standing(HomewardRun& run, double fromHydrant, const std::string& key) {
    Script s = ToTheJet(Hydrant() + fromHydrant);
    if (!key.empty()) s.Line(kHoldFrom, "key down " + key).Line(kHoldTo, "key up " + key);
    run.SetInputScript(s.Text());
    EXPECT_EQ(run.Run(Street(run, kHoldTo + 0.5)), 0) << run.stderrText();
    const json at = level_script::StateAt(run, kHoldTo);
    EXPECT_FALSE(at["gameOver"].get<bool>()) << "the figure was soaked before the measure ended";
    return RiseBetween(run, kMeasureFrom, kHoldTo);
}

struct PoseCase {
    const char* name;
    const char* key;
    double rain;     // the rain's own rate with this pose
    double jetAdds;  // what the jet adds to it
};

void PrintTo(const PoseCase& c, std::ostream* out) { *out << c.name; }

class HydrantJet : public testing::TestWithParam<PoseCase> {};

TEST_P(HydrantJet, WetsOnTopOfTheRainUnlessTheUmbrellaIsTurnedToIt) {
    const PoseCase& c = GetParam();
    HomewardRun outside;
    const Rise out = Standing(outside, kOutOfJet, c.key);
    HomewardRun inside;
    const Rise in = Standing(inside, kInJet, c.key);

    ASSERT_GT(in.frames, 20);
    EXPECT_TRUE(in.jetOn) << "the jet sprays through the measure";
    EXPECT_NEAR(out.perSecond, c.rain, 0.02) << "a step beyond the jet only the rain wets";
    EXPECT_NEAR(in.perSecond - out.perSecond, c.jetAdds, 0.02) << "in the jet, same pose";
    EXPECT_EQ(in.wetFrames, c.jetAdds > 0 ? in.frames : 0);
    EXPECT_NEAR(in.worn, 0, 1e-6) << "holding off a jet does not wear the umbrella";
}

INSTANTIATE_TEST_SUITE_P(Poses, HydrantJet,
                         testing::Values(PoseCase{"UmbrellaUp", "", 0, kJetRate},
                                         PoseCase{"TurnedAwayFromTheJet", "Q", 0.25, kJetRate},
                                         PoseCase{"TurnedToTheJet", "E", 0.25, 0}),
                         [](const auto& param) { return std::string(param.param.name); });

// The left jet's narrowest piece (1 = whole) and its ground splash, at `t`.
struct Cut {
    double mask = 0;
    bool bottom = false;
};
Cut CutAt(const HomewardRun& run, double t) {
    const json jet = level_script::StateAt(run, t)["hydrants"]["FireHydrant_0"]["left"];
    return {jet["mask"].get<double>(), jet["bottom"].get<bool>()};
}

struct LeavingCase {
    const char* name;
    bool umbrellaToTheJet;  // holds the umbrella against the jet while it stands there and walks out
};

void PrintTo(const LeavingCase& c, std::ostream* out) { *out << c.name; }

class HydrantCut : public testing::TestWithParam<LeavingCase> {};

// The figure stands in the jet under its raised umbrella, then turns the umbrella to the jet, and walks out of
// the water to the left, the umbrella held as the case says; it waits there while the jet still sprays.
TEST_P(HydrantCut, TheJetStopsAtTheFigureOrItsUmbrellaAndComesBackWholeWhenTheFigureLeaves) {
    const LeavingCase& c = GetParam();
    constexpr double kBodyCut = kJetOn + 0.3;
    constexpr double kTurn = kJetOn + 0.35;
    constexpr double kUmbrellaCut = kJetOn + 0.55;
    constexpr double kLeave = kJetOn + 0.65;
    constexpr double kOut = 1.4;  // seconds walking left: out of the jet and past its reach
    Script s = ToTheJet(Hydrant() + kInJet);
    s.Until(kLeave).WalkTo(Hydrant() + kInJet - kOut * kWalkSpeed);
    s.Line(kTurn, "key down E").Line(c.umbrellaToTheJet ? kLeave + kOut : kUmbrellaCut + 0.05, "key up E");
    HomewardRun run;
    run.SetInputScript(s.Text());
    ASSERT_EQ(run.Run(Street(run, kJetOff - 0.1)), 0) << run.stderrText();

    const Cut body = CutAt(run, kBodyCut);
    const Cut umbrella = CutAt(run, kUmbrellaCut);
    EXPECT_LT(body.mask, 0.7) << "the jet ends at the figure standing in it";
    EXPECT_FALSE(body.bottom) << "it no longer reaches the ground";
    EXPECT_LT(umbrella.mask, body.mask - 0.2) << "the umbrella turned to the jet stops it nearer the nozzle";
    EXPECT_FALSE(umbrella.bottom);

    const json left = level_script::StateAt(run, kJetOff - 0.15);
    ASSERT_FALSE(left["gameOver"].get<bool>());
    ASSERT_LT(left["x"].get<double>(), Hydrant() - 5) << "the figure is out of the water";
    ASSERT_TRUE(left["hydrants"]["FireHydrant_0"]["left"]["on"].get<bool>()) << "the jet still sprays";
    const Cut after = CutAt(run, kJetOff - 0.15);
    EXPECT_DOUBLE_EQ(after.mask, 1) << "the jet is whole again";
    EXPECT_TRUE(after.bottom) << "and reaches the ground again";
}

INSTANTIATE_TEST_SUITE_P(Leaving, HydrantCut,
                         testing::Values(LeavingCase{"UnderTheRaisedUmbrella", false},
                                         LeavingCase{"BehindTheUmbrellaTurnedToTheJet", true}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
