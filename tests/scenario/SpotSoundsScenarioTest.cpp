// The sounds the street's things make of their own, played through the real levels with the shipped clips:
// a shop's service bell and a wind chime ring from their own sources when pressed (and not before), coins
// sound for each good paid for, the speech bubble ticks as it types, and vehicles are heard as they come by.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "tests/scenario/HomewardRun.h"
#include "tests/scenario/LevelScript.h"

namespace {

using level_script::kPlay;
using level_script::kWalkSpeed;
using level_script::Lines;
using level_script::RequireX;
using level_script::Script;
using level_script::StateAt;
using nlohmann::json;

constexpr double kDoorX = 2.0;   // a shop's door from its centre
constexpr double kRoomX = 0.4;   // where the walk in through the door ends
constexpr double kBellX = -0.1;  // by the service bell, clear of the buying spot
constexpr double kCounterX = -1.3;

// Frames of the log lines that say an effect played ("SoundEffectType" + its name).
std::vector<long long> EffectFrames(const HomewardRun& run, const std::string& name) {
    std::vector<long long> frames;
    for (const json& record : run.Records("log"))
        if (record["line"] == "SoundEffectType" + name) frames.push_back(record["frame"]);
    return frames;
}

// The clip the object's own source plays in a sample, "" when it is silent.
std::string Sounding(const json& state, const std::string& object) {
    const json& sounds = state["sounds"];
    return sounds.contains(object) ? sounds[object]["clip"].get<std::string>() : "";
}

TEST(SpotSoundsScenario, TheServiceBellRingsFromItsOwnSourceWhenPressedAndNotBefore) {
    const double shop = RequireX(1, "Shop_0_Bakery");
    Script w(RequireX(1, "Player"));
    w.WalkTo(shop + kDoorX).Tap("F", 1.5);
    w.x = shop + kRoomX;
    w.WalkTo(shop + kBellX);
    const double before = w.t - 0.1;
    w.Tap("F", 0.5);
    const double rung = w.t;
    HomewardRun run;
    run.SetInputScript(w.Text());
    ASSERT_EQ(run.Run(level_script::Args(1, rung + 0.5)), 0) << run.stderrText();
    ASSERT_EQ(StateAt(run, before)["building"], "Shop_0_Bakery");
    EXPECT_EQ(Sounding(StateAt(run, before), "ServiceBell"), "") << "the room lit up without a ring";
    EXPECT_EQ(Sounding(StateAt(run, rung), "ServiceBell"), "Audio_ServiceBell");
    EXPECT_TRUE(EffectFrames(run, "Buy").empty()) << "the bell is not the counter";
}

TEST(SpotSoundsScenario, AWindChimeRingsFromItsOwnSourceWhenPressed) {
    HomewardRun run;
    Script w(RequireX(1, "Player"));
    w.WalkTo(RequireX(1, "WindChime_4"));
    const double before = w.t - 0.1;
    w.Tap("F", 0.5);
    run.SetInputScript(w.Text());
    ASSERT_EQ(
        run.Run(level_script::CalmLevel(run, 1) + " --seconds " + std::to_string(w.t) + " --sample-every 6 --seed 3"),
        0)
        << run.stderrText();
    EXPECT_EQ(Sounding(StateAt(run, before), "WindChime_4"), "");
    EXPECT_EQ(Sounding(StateAt(run, w.t), "WindChime_4"), "Audio_AeolianBell");
}

TEST(SpotSoundsScenario, CoinsSoundOnceForEachGoodPaidForAndNotForTheRefusal) {
    const double shop = RequireX(2, "Shop_2_FlowerStall");
    Script w(RequireX(2, "Player"));
    w.WalkTo(shop + kDoorX).Tap("F", 1.5);
    w.x = shop + kRoomX;
    w.WalkTo(shop + kCounterX);
    for (int i = 0; i < 6; ++i) w.Tap("F", 0.5);
    HomewardRun run;
    run.SetInputScript(w.Text());
    ASSERT_EQ(run.Run(level_script::Args(2, w.t)), 0) << run.stderrText();
    std::vector<long long> paid;
    for (const json& e : run.Records("event"))
        if (e["name"] == "Event_Collecting") paid.push_back(e["frame"]);
    // Five daisies spend the purse; the sixth press finds too little.
    ASSERT_EQ(paid.size(), 5u);
    EXPECT_EQ(EffectFrames(run, "Buy"), paid);
}

// Characters (code points) of a UTF-8 text.
size_t Characters(const std::string& text) {
    return size_t(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// The first street's remark, typed out whole before the press that closes it.
TEST(SpotSoundsScenario, TheSpeechBubbleTicksOnEverySecondCharacterItTypes) {
    const double reach = kPlay + (RequireX(1, "Wall_7") - 1.7 - RequireX(1, "Player")) / kWalkSpeed;
    HomewardRun run;
    run.SetInputScript(Lines(
        {{kPlay, "key down D"}, {reach + 0.1, "key up D"}, {reach + 3, "key down F"}, {reach + 3.05, "key up F"}}));
    ASSERT_EQ(run.Run(level_script::Args(1, reach + 4) + " --language ja"), 0) << run.stderrText();
    std::string line;
    for (const json& sample : run.Samples())
        if (sample["state"]["dialog"].get<std::string>().size() > line.size()) line = sample["state"]["dialog"];
    ASSERT_GT(Characters(line), 10u) << line;
    EXPECT_EQ(EffectFrames(run, "Typing").size(), (Characters(line) + 1) / 2) << line;
}

TEST(SpotSoundsScenario, APressThatFinishesTheTypingStopsTheTicks) {
    const double reach = kPlay + (RequireX(1, "Wall_7") - 1.7 - RequireX(1, "Player")) / kWalkSpeed;
    HomewardRun run;
    run.SetInputScript(Lines({{kPlay, "key down D"},
                              {reach + 0.1, "key up D"},
                              {reach + 0.4, "key down F"},
                              {reach + 0.45, "key up F"},
                              {reach + 1.5, "key down F"},
                              {reach + 1.55, "key up F"}}));
    ASSERT_EQ(run.Run(level_script::Args(1, reach + 2.5) + " --language en"), 0) << run.stderrText();
    const size_t ticks = EffectFrames(run, "Typing").size();
    EXPECT_GT(ticks, 0u);
    EXPECT_LT(ticks, 32u) << "the whole English line would tick 32 times";
}

// Vehicles of each kind made up to `t` seconds: a kind's count rising from one sample to the next.
std::map<std::string, int> MadeBy(const HomewardRun& run, double t) {
    std::map<std::string, int> made, last;
    for (const json& sample : run.Samples()) {
        if (sample["t"].get<double>() > t) break;
        std::map<std::string, int> now;
        for (const json& v : sample["state"]["vehicles"]) ++now[v["kind"].get<std::string>()];
        for (const auto& [kind, n] : now) made[kind] += std::max(0, n - last[kind]);
        last = now;
    }
    return made;
}

int Every(int made, int n) { return (made + n - 1) / n; }

TEST(SpotSoundsScenario, VehiclesAreHeardAsTheyComeIntoViewBellsNowAndThenAndTheHornRarely) {
    constexpr double kEnd = 90, kLastHeard = kEnd - 5;
    HomewardRun run;
    // Into the street's busier middle, where cars come too, and wait there under the umbrella.
    run.SetInputScript(Lines({{kPlay, "key down D"}, {kPlay + 25, "key up D"}}));
    ASSERT_EQ(run.Run("--scene Level1 --seconds " + std::to_string(kEnd) + " --sample-every 2 --seed 3"), 0)
        << run.stderrText();
    const std::map<std::string, int> early = MadeBy(run, kLastHeard), all = MadeBy(run, kEnd);
    auto heard = [&](const std::string& name) { return int(EffectFrames(run, name).size()); };
    for (const char* kind : {"Bicycle", "Motorcycle", "Car"}) ASSERT_TRUE(all.count(kind)) << "no " << kind << " came";
    auto between = [&](int n, int lo, int hi, const char* what) {
        EXPECT_GE(n, lo) << what;
        EXPECT_LE(n, hi) << what;
    };
    const auto made = [](const std::map<std::string, int>& m, const char* kind) {
        auto it = m.find(kind);
        return it == m.end() ? 0 : it->second;
    };
    between(heard("CarPass"), made(early, "Car"), made(all, "Car"), "every car passes");
    between(heard("MotorcyclePass"), made(early, "Motorcycle"), made(all, "Motorcycle"), "every motorcycle");
    between(heard("Horn"), Every(made(early, "Car"), 5), Every(made(all, "Car"), 5), "one car in five hoots");
    between(heard("BicycleBell"), Every(made(early, "Bicycle"), 2), Every(made(all, "Bicycle"), 2),
            "every other bicycle rings");
    const std::vector<json> samples = run.Samples();
    ASSERT_FALSE(samples.empty());
    // Nothing is heard before the first vehicle is on its way.
    long long firstVehicle = -1;
    for (const json& s : samples)
        if (firstVehicle < 0 && !s["state"]["vehicles"].empty()) firstVehicle = s["frame"];
    for (const char* name : {"CarPass", "MotorcyclePass", "Horn", "BicycleBell"})
        for (long long frame : EffectFrames(run, name)) EXPECT_GT(frame, firstVehicle) << name;
}

}  // namespace
