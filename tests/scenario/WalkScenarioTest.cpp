// A walk through each street that uses every kind of spot on the way and ends in bed with the purchase
// list done. The walks are input scripts kept under tests/data/walks/, written from the routes below;
// the test first holds each file to its route, then plays the file and reads the trace.
//
// After changing a route, rewrite the files with HOMEWARD_WRITE_WALKS=1 and play them again.
//
// A wall's remark pauses the game while its bubble is up, and the input script runs on real time, so
// the walk's moments are looked up by the real time of the samples.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iomanip>
#include <map>
#include <sstream>
#include <string>

#include "tests/TestFiles.h"
#include "tests/scenario/HomewardRun.h"
#include "tests/scenario/LevelScript.h"

namespace {

using level_script::kPlay;
using level_script::kStartX;
using level_script::kWalkSpeed;
using level_script::RequireX;
using level_script::StateAtRealTime;
using nlohmann::json;

// Where the sequences leave the figure, from the spot's or building's x.
constexpr double kDoorX = 2.0;      // a shop's or the home's door
constexpr double kRoomX = 0.4;      // the walk in ends here
constexpr double kOutX = 1.4;       // the walk out ends here, on the pavement
constexpr double kCounterX = -1.3;  // the buying spot
constexpr double kBedX = -2.3;
constexpr double kSeatX = 0.2;        // a bench's seat
constexpr double kBoxFrontX = -1.0;   // a drying box lets the figure out in front of itself
constexpr double kPointBackX = -1.1;  // a checkpoint's sequence ends behind its post
constexpr double kWallStopX = -1.7;   // walking in from the left, the remark stops the figure here
// A line of a remark is typed out in under two and a half seconds in every language.
constexpr double kLineSeconds = 2.5;
// From lying down to the next level: the room darkens and the eyes close, the clock turns through
// the night and the next day (a little over five seconds after the first street), the curtain closes.
constexpr double kNightSeconds = 12;

std::filesystem::path WalkFile(int level) {
    return std::filesystem::path(HOMEWARD_SOURCE_ASSETS).parent_path() / "tests/data/walks" /
           ("Level" + std::to_string(level) + ".txt");
}

// A walk written as a player would play it: walks at the figure's speed, presses of the interaction
// key, waits, twirls; every part starts with a comment line. Named moments are kept for the checks.
class Walk {
public:
    Walk(int level_, int seed_) : level(level_), seed(seed_) {}

    const int level, seed;
    double t = kPlay;
    // When the next level should be playing, once the figure has gone to bed.
    double nextLevelAt = 0;
    double x = kStartX;
    // Named moments: when, and where the figure should stand then.
    std::map<std::string, std::pair<double, double>> at;

    Walk& Part(const std::string& what) {
        out_ << "# " << what << "\n";
        return *this;
    }
    Walk& To(double target) {
        const double seconds = std::abs(target - x) / kWalkSpeed;
        const char* key = target > x ? "D" : "A";
        Line(t, std::string("key down ") + key).Line(t + seconds, std::string("key up ") + key);
        t += seconds + 0.3;
        x = target;
        return *this;
    }
    Walk& Press(double wait = 0.5) {
        Line(t, "key down F").Line(t + 0.05, "key up F");
        t += wait;
        return *this;
    }
    // Twirls the umbrella standing still: it thaws the figure in the cold street.
    Walk& Twirl(double seconds) {
        Line(t, "key down T").Line(t + seconds, "key up T");
        t += seconds + 0.3;
        return *this;
    }
    // Holds the umbrella out to one side (Q left, E right) while walking to `target`.
    Walk& ToHolding(double target, const char* side) {
        Line(t, std::string("key down ") + side);
        To(target);
        return Line(t - 0.3, std::string("key up ") + side);
    }
    Walk& Wait(double seconds) {
        t += seconds;
        return *this;
    }
    // A sequence moved the figure.
    Walk& Now(double where) {
        x = where;
        return *this;
    }
    Walk& Mark(const std::string& name) {
        at[name] = {t, x};
        return *this;
    }

    double Seconds() const { return std::ceil(t + 1); }
    std::string Args() const {
        std::ostringstream a;
        a << "--scene Level" << level << " --seconds " << Seconds() << " --sample-every 6 --seed " << seed;
        return a.str();
    }
    std::string Text() const {
        std::ostringstream head;
        head << "# A walk home through Level" << level << " that uses every kind of spot on the way.\n"
             << "# Play: homeward --headless " << Args() << " --input-script tests/data/walks/Level" << level
             << ".txt\n";
        return head.str() + out_.str();
    }

private:
    Walk& Line(double when, const std::string& line) {
        out_ << std::fixed << std::setprecision(2) << when << " " << line << "\n";
        return *this;
    }
    std::ostringstream out_;
};

// Into a shop, to its counter, buying one, and out again.
void Shop(Walk& w, const std::string& name, const std::string& key) {
    const double shop = RequireX(w.level, name);
    w.Part("into " + name + ", buying at the counter, and out").To(shop + kDoorX).Press(1.5);
    w.Now(shop + kRoomX).Mark(key + "In").To(shop + kCounterX).Press().Mark(key + "Bought");
    w.To(shop + kDoorX).Press(3.5).Now(shop + kOutX).Mark(key + "Out");
}

void Bench(Walk& w, const std::string& name, double seated) {
    const double bench = RequireX(w.level, name);
    w.Part("sitting down on " + name + " and standing up again").To(bench).Press(1.5);
    w.Now(bench + kSeatX).Mark("seated");
    w.Wait(seated).Press(1.5).Now(bench + kSeatX).Mark("stood");
}

void DryingBox(Walk& w, const std::string& name) {
    const double box = RequireX(w.level, name);
    w.Part("into " + name + " and out").To(box - 0.3).Press(4).Now(box).Mark("boxInside");
    w.Press(4).Now(box + kBoxFrontX).Mark("boxLeft");
}

// A spot used with one press once its prompt is up: a wind chime, a garbage can.
void PressAt(Walk& w, const std::string& name, const std::string& what, const std::string& key) {
    w.Part(what).To(RequireX(w.level, name)).Wait(0.5).Mark(key + "Prompt").Press(1).Mark(key + "Pressed");
}

// A checkpoint's sequence dries, warms and mends the umbrella, and leaves the figure behind the post.
void Checkpoint(Walk& w, const std::string& name) {
    const double point = RequireX(w.level, name);
    w.Part("drying and warming at " + name).To(point).Mark(name + "Reached").Press(5).Now(point + kPointBackX);
    w.Mark(name);
}

// Up to a talking wall, whose remark starts by itself and stops the figure; a press after each line
// has been typed goes on to the next one, and after the last the walk goes on.
void PastWall(Walk& w, const std::string& name, int lines) {
    const double wall = RequireX(w.level, name);
    w.Part("up to " + name + ", which starts a remark by itself, and on after its " + std::to_string(lines) +
           " line(s)");
    w.To(wall + kWallStopX).Wait(0.5).Mark("atWall");
    for (int line = 0; line < lines; ++line) w.Wait(kLineSeconds).Press(0.3);
    w.Mark("pastWall").To(wall + 2.5);
}

// Through a hydrant's jets with the umbrella held towards it: against the jet ahead, then the one behind.
void PastHydrant(Walk& w, const std::string& name, bool left, bool right) {
    const double hydrant = RequireX(w.level, name);
    constexpr double kReach = 4.0;  // a jet ends 3.6 from the hydrant
    w.Part("past " + name + ", the umbrella turned to its jets").To(hydrant - kReach);
    if (left) w.ToHolding(hydrant, "E");
    else w.To(hydrant);
    if (right) w.ToHolding(hydrant + kReach, "Q");
    else w.To(hydrant + kReach);
}

// Waits before a hydrant until its jets fall quiet, then walks past it under the raised umbrella. The
// jets keep their own clock from the start of the level, so the moment is a time of the run: `dryAt`
// is when the jet on the near side has just stopped and the far one stops while the figure passes.
void PastHydrantWhenDry(Walk& w, const std::string& name, double dryAt) {
    const double hydrant = RequireX(w.level, name);
    w.Part("waiting at " + name + " for its jets to fall quiet, then past it").To(hydrant - 5);
    EXPECT_LE(w.t, dryAt) << "the walk reaches " << name << " after its quiet moment";
    w.Wait(dryAt - w.t).To(hydrant + 4);
}

void HomeAndBed(Walk& w) {
    const double home = RequireX(w.level, "House_Home");
    w.Part("home through its door").To(home + kDoorX).Press(2.5).Now(home + kRoomX).Mark("home");
    w.Part("to bed, and asleep till the next level").To(home + kBedX).Wait(0.5).Mark("bedPrompt").Press(2);
    w.Mark("inBed").Wait(kNightSeconds);
    w.nextLevelAt = w.t;
}

Walk Level1() {
    Walk w(1, 3);  // the list: a bag of apples from the grocer
    Bench(w, "Bench_0", 3);
    PressAt(w, "GarbageCan_1", "at GarbageCan_1, pressing", "can");
    Shop(w, "Shop_1_Grocer", "shop");
    DryingBox(w, "DryingBox_3");
    PressAt(w, "WindChime_4", "ringing WindChime_4", "chime");
    PastWall(w, "Wall_7", 1);
    HomeAndBed(w);
    return w;
}

Walk Level2() {
    Walk w(2, 3);  // the list: daisies from the flower stall
    Bench(w, "Bench_0", 3);
    PressAt(w, "GarbageCan_1", "at GarbageCan_1, pressing", "can");
    Shop(w, "Shop_2_FlowerStall", "shop");
    PressAt(w, "WindChime_2", "ringing WindChime_2", "chime");
    DryingBox(w, "DryingBox_4");
    PastHydrantWhenDry(w, "FireHydrant_0", 74);
    PastWall(w, "Wall_7", 2);
    HomeAndBed(w);
    return w;
}

// The snowy street: the figure gets colder outdoors all the time, so the walk twirls the umbrella and
// uses the checkpoints before the cold slows it down. It never stops on ice, where a cold figure slides.
Walk Level3() {
    Walk w(3, 3);  // the list: a packet of hand warmers from the pharmacy
    const double bakery = RequireX(3, "Shop_0_Bakery");
    w.Part("into the bakery, warming at the stove, putting it out, and out");
    w.To(bakery + kDoorX).Mark("coldOutside").Press(1.5).Now(bakery + kRoomX);
    w.To(bakery + 0.95).Wait(0.5).Mark("firePrompt").Press().Mark("fireOut");
    w.To(bakery + kDoorX).Press(3.5).Now(bakery + kOutX);
    w.Part("over Ice_0 without stopping").To(RequireX(3, "Ice_0") + 2.5).Mark("pastIce");
    const double bench = RequireX(3, "Bench_1");
    w.Part("sitting down on Bench_1, twirling while seated, and standing up again").To(bench).Press(1.5);
    w.Now(bench + kSeatX).Mark("seated");
    w.Twirl(1.5).Mark("twirled").Press(1.5).Mark("stood");
    Checkpoint(w, "UmbrellaRecoveryPoint_1");
    PastHydrant(w, "FireHydrant_0", true, false);
    PressAt(w, "GarbageCan_2", "at GarbageCan_2, pressing", "can");
    w.Part("twirling off the cold gathered since the checkpoint").Twirl(1);
    PressAt(w, "WindChime_3", "ringing WindChime_3", "chime");
    DryingBox(w, "DryingBox_4");
    w.Part("twirling off the cold gathered in the box's doorway").Twirl(1.5);
    Shop(w, "Shop_3_Pharmacy", "shop");
    Checkpoint(w, "UmbrellaRecoveryPoint_2");
    w.Part("twirling between the ice of the last stretch").To(104).Twirl(1.2);
    PastWall(w, "Wall_0", 1);
    w.Part("twirling in the wood before home").To(RequireX(3, "GuideBoard") + 4).Twirl(1.2);
    HomeAndBed(w);
    return w;
}

// What only one street has, checked on the played walk.
using StreetChecks = std::function<void(const HomewardRun&, const Walk&)>;

struct WalkCase {
    const char* name;
    std::function<Walk()> route;
    // What the night after the bed brings.
    StreetChecks night;
    StreetChecks street;
};

bool Shows(const json& state, const std::string& panel) {
    for (const auto& p : state["panels"])
        if (p == panel) return true;
    return false;
}

// After the first two streets the eyes close, the clock turns and the next street is played, stored
// as the level to go on with.
void NextStreet(const HomewardRun& run, const Walk& w) {
    EXPECT_TRUE(Shows(StateAtRealTime(run, w.at.at("inBed").first), "Panel_FinishMask"));
    // The clock turns at 80 degrees a second through 405 degrees after the first street, 315 after the second.
    double clockUp = -1, curtain = -1;
    for (const auto& s : run.Samples())
        if (clockUp < 0 && Shows(s["state"], "Panel_Transition")) clockUp = s["t"];
    for (const auto& r : run.Records("log"))
        if (curtain < 0 && r.value("line", "") == "FadeIn") curtain = r["t"];
    ASSERT_GE(clockUp, 0) << "the clock never showed";
    ASSERT_GE(curtain, 0) << "the curtain never closed";
    EXPECT_NEAR(curtain - clockUp, (w.level == 1 ? 405 : 315) / 80.0, 0.15);
    const json next = StateAtRealTime(run, w.nextLevelAt);
    EXPECT_EQ(next["level"], w.level + 1);
    EXPECT_EQ(next["building"], "");
    EXPECT_EQ(run.dump()["store"].value("Level", 0), w.level + 1);
}

// The last street has no clock after it: the figure sleeps on, the level stays.
void LastStreet(const HomewardRun& run, const Walk& w) {
    EXPECT_TRUE(run.HasLog("Panel_Transition: level 3 has no clock"));
    EXPECT_EQ(StateAtRealTime(run, w.nextLevelAt)["level"], 3);
    EXPECT_EQ(run.dump()["store"].value("Level", 0), 3);
}

int LogCount(const HomewardRun& run, const std::string& line) {
    int n = 0;
    for (const auto& r : run.Records("log")) n += r.value("line", "") == line;
    return n;
}

// The cold street: the stove warms and, put out, earns its achievement; the ice is crossed; the twirls
// and checkpoints keep the figure below the cold that slows it, so it never freezes.
void ColdStreet(const HomewardRun& run, const Walk& w) {
    auto state = [&](const std::string& moment) { return StateAtRealTime(run, w.at.at(moment).first); };
    EXPECT_GT(state("coldOutside")["curFreezingValue"].get<double>(), 0.1);
    EXPECT_LT(state("firePrompt")["curFreezingValue"].get<double>(), 0.01) << "the lit stove warms";
    EXPECT_EQ(state("firePrompt")["prompts"].count("Fire/TipIcon"), 1u);
    EXPECT_EQ(state("fireOut")["prompts"].count("Fire/TipIcon"), 0u);
    EXPECT_EQ(run.dump()["store"].value("SAFETY_AWARENESS", 0), 1) << "the stove was left out";

    EXPECT_EQ(LogCount(run, "OnExitIce"), 5) << "over every patch of ice";
    EXPECT_LT(state("twirled")["curFreezingValue"].get<double>(), 0.1);
    for (const std::string point : {"UmbrellaRecoveryPoint_1", "UmbrellaRecoveryPoint_2"})
        EXPECT_LT(state(point)["curFreezingValue"].get<double>(),
                  state(point + "Reached")["curFreezingValue"].get<double>() - 0.05)
            << point << " warms";
    for (const auto& s : run.Samples()) {
        ASSERT_NE(s["state"]["freezingState"], "Freezing") << s["t"];
        ASSERT_LT(s["state"]["curFreezingValue"].get<double>(), 0.75) << s["t"] << ": slowed by the cold";
    }
}

void PrintTo(const WalkCase& c, std::ostream* os) { *os << c.name; }

class WalkScenario : public ::testing::TestWithParam<WalkCase> {};

// The one prompt on show, or "" when there is none or more than one.
std::string OnlyPrompt(const json& state) {
    const json& prompts = state["prompts"];
    return prompts.size() == 1 ? prompts.begin().key() : "";
}

int Count(const HomewardRun& run, const std::string& event) {
    int n = 0;
    for (const auto& name : run.EventNames()) n += name == event;
    return n;
}

TEST_P(WalkScenario, TheWalkUsesEverySpotAndEndsInBedWithThePurchaseListDone) {
    const Walk w = GetParam().route();
    const std::filesystem::path file = WalkFile(w.level);
    if (std::getenv("HOMEWARD_WRITE_WALKS")) WriteFile(file, w.Text());
    ASSERT_EQ(ReadFile(file), w.Text()) << file
                                        << " is not the route of this test; rewrite it with HOMEWARD_WRITE_WALKS=1";

    HomewardRun run;
    run.SetInputScript(ReadFile(file));
    ASSERT_EQ(run.Run(w.Args()), 0) << run.stderrText();
    auto state = [&](const std::string& moment) { return StateAtRealTime(run, w.at.at(moment).first); };
    // The script kept pace with the figure: at every named moment it stands where the route says.
    for (const auto& [name, when] : w.at)
        EXPECT_NEAR(StateAtRealTime(run, when.first)["x"].get<double>(), when.second, 0.3) << name;
    EXPECT_EQ(Count(run, "Event_GameOver"), 0);
    // Every sound and picture the walk meets is there.
    for (const char* missing : {"NO AUDIO CLIP", "NO MUSIC", "No sound clip", "Missing picture"})
        EXPECT_FALSE(run.HasLog(missing)) << missing;

    // The list drawn at the start names one good, which the walk buys.
    const json list = run.Samples().front()["state"]["purchases"];
    ASSERT_EQ(list.size(), 1u);
    EXPECT_FALSE(list[0]["done"].get<bool>());
    EXPECT_EQ(state("shopIn")["playerState"], "InShop");
    EXPECT_NE(state("shopIn")["building"], "");
    EXPECT_TRUE(state("shopBought")["purchases"][0]["done"].get<bool>());
    EXPECT_EQ(state("shopOut")["building"], "");

    EXPECT_EQ(state("seated")["playerState"], "OnBench");
    EXPECT_EQ(state("stood")["playerState"], "Normal");
    EXPECT_EQ(Count(run, "Event_EnterBenchFinish"), 1);
    EXPECT_EQ(run.dump()["store"].value("BENCH_NUMBER", 0), 1);

    EXPECT_EQ(state("boxInside")["playerState"], "InDryingBox");
    EXPECT_EQ(state("boxLeft")["playerState"], "Normal");
    EXPECT_EQ(Count(run, "Event_ExitDryingBoxFinish"), 1);

    // A chime's prompt goes once it is rung; a garbage can's stays.
    EXPECT_EQ(OnlyPrompt(state("chimePrompt")).rfind("WindChime_", 0), 0u) << state("chimePrompt")["prompts"];
    EXPECT_EQ(OnlyPrompt(state("chimePressed")), "");
    EXPECT_EQ(OnlyPrompt(state("canPressed")).rfind("GarbageCan_", 0), 0u) << state("canPressed")["prompts"];

    // The wall's remark: the bubble up and typing while the game waits, gone again when the walk goes on.
    const json atWall = state("atWall");
    EXPECT_EQ(atWall["panels"], json::array({"Panel_Main", "Panel_Dialog"})) << atWall["panels"];
    EXPECT_NE(atWall["dialog"], "");
    EXPECT_EQ(atWall["timeScale"], 0);
    EXPECT_EQ(state("pastWall")["panels"], json::array({"Panel_Main"}));
    EXPECT_EQ(state("pastWall")["timeScale"], 1);
    EXPECT_EQ(Count(run, "Event_DialogEnd"), 1);

    // Home: the day's good shown, the list ticked, the untouched umbrella remembered.
    const json home = state("home");
    EXPECT_EQ(home["building"], "House_Home");
    EXPECT_EQ(Count(run, "Event_ArriveHome"), 1);
    ASSERT_EQ(home["goods"].size(), 1u);
    EXPECT_EQ(home["goods"][0]["id"], list[0]["goodId"]);
    EXPECT_TRUE(home["purchases"][0]["done"].get<bool>());
    EXPECT_TRUE(run.HasLog("item.data.shopId")) << "the good goes on the shelf";
    EXPECT_EQ(run.dump()["store"].value("NOT_USE_UMBRELLA", 0), 1);

    // The bed: its prompt, then the figure lies down and the state leaves play.
    EXPECT_EQ(state("bedPrompt")["prompts"].count("Bed/OpenIcon"), 1u) << state("bedPrompt")["prompts"].dump();
    const json bed = state("inBed");
    EXPECT_EQ(bed["playerState"], "Event");
    EXPECT_TRUE(bed["prompts"].empty()) << bed["prompts"].dump();
    EXPECT_EQ(bed["building"], "House_Home");

    GetParam().night(run, w);
    if (GetParam().street) GetParam().street(run, w);
}

INSTANTIATE_TEST_SUITE_P(Streets, WalkScenario,
                         ::testing::Values(WalkCase{"Level1", Level1, NextStreet, nullptr},
                                           WalkCase{"Level2", Level2, NextStreet, nullptr},
                                           WalkCase{"Level3", Level3, LastStreet, ColdStreet}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
