/*
 * Tests when clip events call the methods that components on the animated object expose. AnimProbe
 * records the calls in order, so comparing its list checks number and sequence alike. An event
 * fires when an update carries play past its time, however large the step.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "tests/engine/AnimTestSupport.h"

using engine::Animator;
using Calls = std::vector<std::string>;

TEST_F(AnimTest, EventFiresOnceWhenPlayReachesIt) {
    Animator* a = MakeHero("Anim/Ticks");
    a->Play("Once");
    Run(29);  // 0.483 s
    EXPECT_EQ(probe_->Count("Half"), 0);
    Run(1);  // 0.5 s
    EXPECT_EQ(probe_->Count("Half"), 1);
    Run(60);  // past the end, the clip holds
    EXPECT_EQ(probe_->calls, (Calls{"Half", "AtEnd"}));
}

TEST_F(AnimTest, FrameThatJumpsPastEventsFiresEachOnce) {
    Animator* a = MakeHero("Anim/Ticks");
    a->Play("Once");
    Run(1, 0.7f);
    EXPECT_EQ(probe_->calls, (Calls{"Half"}));
    // Play goes from 0.7 s to 5.7 s and crosses the end at 1 s; the state does not loop, so
    // nothing repeats.
    Run(1, 5.f);
    EXPECT_EQ(probe_->calls, (Calls{"Half", "AtEnd"}));
}

TEST_F(AnimTest, LoopWrapFiresTheEventsOnBothSidesOfTheWrap) {
    MakeHero("Anim/Ticks");  // starts in the looping state, events at 0, 0.25 and 1
    Run(1, 0.1f);
    EXPECT_EQ(probe_->calls, (Calls{"AtStart"}));
    probe_->calls.clear();
    Run(1, 0.8f);  // 0.1 -> 0.9
    EXPECT_EQ(probe_->calls, (Calls{"Quarter"}));
    probe_->calls.clear();
    Run(1, 0.4f);  // 0.9 -> 1.3: end of the first cycle, start and quarter of the second
    EXPECT_EQ(probe_->calls, (Calls{"AtEnd", "AtStart", "Quarter"}));
    probe_->calls.clear();
    // This crosses 2.0, 2.25, 3.0 and 3.25; at the whole seconds the end event comes before the
    // start event of the next cycle.
    Run(1, 2.f);  // 1.3 -> 3.3: two whole wraps
    EXPECT_EQ(probe_->calls, (Calls{"AtEnd", "AtStart", "Quarter", "AtEnd", "AtStart", "Quarter"}));
}

TEST_F(AnimTest, EventsAtTheStartTimeFireOnceWhenAStateIsPlayedAgain) {
    Animator* a = MakeHero("Anim/Ticks");
    Run(1);
    Run(1);
    EXPECT_EQ(probe_->Count("AtStart"), 1);
    // An explicit time restarts the running state, so its event at 0 is due again; Play without a
    // time would let it run on.
    a->Play("Loop", 0, 0);
    Run(1);
    EXPECT_EQ(probe_->Count("AtStart"), 2);
}

TEST_F(AnimTest, EventsWaitWhileTheTimeScaleIsZero) {
    Animator* a = MakeHero("Anim/Ticks");
    a->Play("Once");
    for (int i = 0; i < 60; ++i) engine::AnimatorSystem::UpdateAll(0, 1.f / 60);
    EXPECT_TRUE(probe_->calls.empty());
    a->SetUpdateUnscaled(true);
    // The scaled step is still zero, but sixty unscaled frames of 1/60 s carry the clip to its end
    // at 1 s.
    for (int i = 0; i < 60; ++i) engine::AnimatorSystem::UpdateAll(0, 1.f / 60);
    EXPECT_EQ(probe_->calls, (Calls{"Half", "AtEnd"}));
}

namespace {

// Exposes the clip's events and throws in each.
class EventBreaker : public engine::Component {
public:
    EventBreaker() {
        for (const char* m : {"Half", "AtEnd"}) ExposeMethod(m, [] { throw std::runtime_error("the lamp broke"); });
    }
};

}  // namespace

TEST_F(AnimTest, AnEventThatThrowsIsLoggedAndTheComponentsAfterItAndTheNextEventsStillRun) {
    std::vector<std::string> lines;
    int sink = engine::Log::AddSink([&](const std::string& line) { lines.push_back(line); });
    Animator* a = MakeHero("Anim/Ticks");
    // The throwing component sits between two probes, so the calls made before it and after it are
    // both recorded.
    hero_->AddComponent<EventBreaker>();
    auto* after = hero_->AddComponent<AnimProbe>();
    a->Play("Once");
    Run(90);
    // The sink refers to the local lines, so it is removed before a failing ASSERT could return
    // early.
    engine::Log::RemoveSink(sink);
    EXPECT_EQ(probe_->calls, (Calls{"Half", "AtEnd"}));
    EXPECT_EQ(after->calls, (Calls{"Half", "AtEnd"}));
    // One line for each throw; the sink collects all log output, so two also means nothing else
    // was logged.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find(".Half on Hero: the lamp broke"), std::string::npos) << lines[0];
}
