/*
 * Covers single tweens: easing, callbacks, delay, loops, the ways to end or pause one, and the
 * helpers for colours, transforms and shakes. Most tests start a linear tween on the fixture's
 * value, step the clock by tenths of a second and compare the value with the position worked out
 * by hand. Tweens run only inside a clock step, so a value can be changed between steps to show
 * when a tween reads it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TweenTestClock.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

class TweenTest : public ::testing::Test {
protected:
    TweenTestClock clock;
    float value = 0;
    std::vector<std::string> log;

    // Reads its start through the getter instead of taking it as an argument, so tests can change
    // the value before the tween begins. The linear ease makes the expected values simple
    // fractions of the way.
    TweenPtr Linear(float to, float duration) {
        return Tweens::To([this] { return value; }, [this](float v) { value = v; }, to, duration)
            ->SetEase(Ease::Linear);
    }
};

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    Tweens::Value(0, 1, 1, [this](float v) { value = v; });
    // Halfway through, the ease gives 1 - (1 - 0.5)^2 = 0.75, where a linear tween would give 0.5.
    clock.Step(5);
    EXPECT_NEAR(value, 0.75f, 1e-5);
}

TEST_F(TweenTest, RunsStartUpdateAndCompleteInOrderThenEndsExactly) {
    TweenPtr t = Linear(10, 1)
                     ->OnStart([this] { log.push_back("start"); })
                     ->OnUpdate([this] { log.push_back("update"); })
                     ->OnComplete([this] { log.push_back("complete"); });
    clock.Step(12);
    EXPECT_FLOAT_EQ(value, 10);
    // One start, ten steps, one completion, and nothing in the two frames after.
    ASSERT_EQ(log.size(), 12u);
    EXPECT_EQ(log.front(), "start");
    EXPECT_EQ(log[10], "update");
    EXPECT_EQ(log[11], "complete");
    EXPECT_FALSE(t->IsActive());
}

TEST_F(TweenTest, ZeroDurationCompletesOnItsFirstUpdateNotBefore) {
    bool done = false;
    Linear(3, 0)->OnComplete([&] { done = true; });
    // Creating the tween must not run its completion, so callers can still attach callbacks and
    // settings after the call.
    EXPECT_FALSE(done);
    clock.Step();
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(value, 3);
}

TEST_F(TweenTest, DelayHoldsTheValueAndStartValueIsReadWhenItEnds) {
    Linear(10, 1)->SetDelay(0.5f);
    clock.Step(3);  // 0.3 s: still waiting
    EXPECT_FLOAT_EQ(value, 0);
    value = 4;      // someone else moves the value during the delay
    clock.Step(2);  // 0.5 s: starts from 4
    EXPECT_FLOAT_EQ(value, 4);
    clock.Step(5);
    // Half of the way from 4 to 10, not from the 0 that was there when the tween was created.
    EXPECT_NEAR(value, 7, 1e-4);
    clock.Step(5);
    EXPECT_FLOAT_EQ(value, 10);
}

TEST_F(TweenTest, RelativeEndIsAnOffsetFromTheStart) {
    value = 2;
    Linear(3, 1)->SetRelative();
    clock.Step(10);
    EXPECT_FLOAT_EQ(value, 5);
}

struct LoopCase {
    LoopType type;
    int loops;
    int frames;  // of 0.1 s, duration 1 s
    float expected;
    bool complete;
};

TEST_F(TweenTest, LoopsRestartOrYoyo) {
    // Elapsed time picks the round and the place in it. Yoyo after 13 frames is 0.3 s into the
    // backward second round, hence 0.7. An odd number of yoyo rounds ends at 1 and an even number
    // at 0. The endless case is at a round boundary after 1000 frames, back at the start and never
    // complete.
    const LoopCase cases[] = {
        {LoopType::Restart, 3, 15, 0.5f, false},   {LoopType::Restart, 3, 30, 1.f, true},
        {LoopType::Yoyo, 3, 13, 0.7f, false},      {LoopType::Yoyo, 3, 25, 0.5f, false},
        {LoopType::Yoyo, 2, 20, 0.f, true},        {LoopType::Yoyo, 3, 30, 1.f, true},
        {LoopType::Restart, -1, 1000, 0.f, false},
    };
    for (const LoopCase& c : cases) {
        value = 0;
        int completions = 0;
        TweenPtr t = Tweens::Value(0, 1, 1, [this](float v) { value = v; })
                         ->SetEase(Ease::Linear)
                         ->SetLoops(c.loops, c.type)
                         ->OnComplete([&] { ++completions; });
        clock.Step(c.frames);
        EXPECT_NEAR(value, c.expected, 1e-4) << c.loops << " loops, " << c.frames << " frames";
        EXPECT_EQ(completions, c.complete ? 1 : 0);
        // The completion callback refers to a counter local to this pass, and an unfinished tween
        // would go on writing to the shared value during the next case.
        t->Kill();
    }
}

TEST_F(TweenTest, CompletingAnEndlessLoopFinishesTheRoundInProgress) {
    int completions = 0;
    TweenPtr t = Linear(1, 1)->SetLoops(-1, LoopType::Yoyo)->OnComplete([&] { ++completions; });
    clock.Step(14);  // in the second, backward round
    // An endless loop has no last round to jump to, so the current one is finished. It runs
    // backwards at 1.4 s and therefore ends at 0.
    t->Complete();
    EXPECT_FLOAT_EQ(value, 0);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(t->IsActive());
}

TEST_F(TweenTest, KillLeavesTheValueWhereItIsAndRunsNoCompletion) {
    bool done = false;
    TweenPtr t = Linear(10, 1)->OnComplete([&] { done = true; });
    clock.Step(4);
    t->Kill();
    clock.Step(10);
    EXPECT_NEAR(value, 4, 1e-4);
    EXPECT_FALSE(done);
    EXPECT_FALSE(t->IsActive());
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEndAndRunsTheCompletionOnce) {
    int done = 0;
    TweenPtr t = Linear(10, 1)->SetLoops(3, LoopType::Yoyo)->OnComplete([&] { ++done; });
    clock.Step(4);
    t->Kill(true);
    // The first call already ended the tween, so these repeats must not run the completion again.
    // Three yoyo rounds end on a forward one, which is why the value is 10.
    t->Kill(true);
    t->Complete();
    clock.Step(10);
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, PausedTweenHoldsAndPlayResumes) {
    TweenPtr t = Linear(10, 1);
    clock.Step(3);
    t->Pause();
    clock.Step(5);
    EXPECT_NEAR(value, 3, 1e-4);
    t->Play();
    // Three steps before the pause and seven after it make up the full second. The five paused
    // steps do not count.
    clock.Step(7);
    EXPECT_FLOAT_EQ(value, 10);
}

TEST_F(TweenTest, RestartReplaysFromTheFirstStartValue) {
    int starts = 0;
    // Without this the finished tween would be dropped on completion and could not be restarted.
    TweenPtr t = Linear(10, 1)->SetAutoKill(false)->OnStart([&] { ++starts; });
    clock.Step(10);
    EXPECT_TRUE(t->IsComplete());
    t->Restart();
    // The start value is written back by the restart itself, before any step.
    EXPECT_FLOAT_EQ(value, 0);
    clock.Step(5);
    EXPECT_NEAR(value, 5, 1e-4);
    EXPECT_EQ(starts, 1);
}

TEST_F(TweenTest, VectorAndColourTweensInterpolateEveryComponent) {
    Vec2 p{0, 0};
    Color c{0, 0, 0, 0};
    Tweens::To([&] { return p; }, [&](Vec2 v) { p = v; }, Vec2{2, -4}, 1)->SetEase(Ease::Linear);
    Tweens::To([&] { return c; }, [&](Color v) { c = v; }, Color{1, 0.5f, 0, 1}, 1)->SetEase(Ease::Linear);
    clock.Step(5);
    EXPECT_NEAR(p.x, 1, 1e-4);
    EXPECT_NEAR(p.y, -2, 1e-4);
    EXPECT_NEAR(c.g, 0.25f, 1e-4);
    EXPECT_NEAR(c.a, 0.5f, 1e-4);
}

TEST_F(TweenTest, FadeChangesOnlyOpacityAndKeepsColourChangesMadeMeanwhile) {
    Color c{1, 1, 1, 0};
    Tweens::Fade([&] { return c; }, [&](Color v) { c = v; }, 1, 1)->SetEase(Ease::Linear);
    clock.Step(5);
    // Changing red in the middle of the fade shows that the tween reads the current colour each
    // time and replaces only alpha. Writing back a colour saved at the start would undo this.
    c.r = 0.2f;
    clock.Step(5);
    EXPECT_FLOAT_EQ(c.a, 1);
    EXPECT_FLOAT_EQ(c.r, 0.2f);
}

TEST_F(TweenTest, TransformTweensMoveScaleAndRotateLocally) {
    Transform t(nullptr);
    t.SetLocalPosition({1, 1});
    Tweens::LocalMove(&t, {3, 1}, 1)->SetEase(Ease::Linear);
    Tweens::LocalScale(&t, 2.f, 1)->SetEase(Ease::Linear);
    Tweens::LocalRotate(&t, 90, 1)->SetEase(Ease::Linear);
    clock.Step(5);
    EXPECT_NEAR(t.localPosition().x, 2, 1e-4);
    EXPECT_NEAR(t.localScale().y, 1.5f, 1e-4);
    EXPECT_NEAR(t.localRotation(), 45, 1e-3);
}

TEST_F(TweenTest, ShakeIsRepeatableFromTheSeedStaysWithinStrengthAndComesToRest) {
    auto run = [&](std::uint32_t seed) {
        // Seeding at the start of each run makes the random directions repeat, so equal seeds must
        // give equal paths.
        Random::Seed(seed);
        Transform t(nullptr);
        t.SetLocalPosition({5, 5});
        Tweens::ShakePosition(&t, 1, {0.5f, 0.5f}, 10, 90, false);
        std::vector<Vec2> path;
        for (int i = 0; i < 10; ++i) {
            clock.Step(1, 0.05f);
            path.push_back(t.localPosition());
            // The limit applies to the length of the offset and not to each axis. The small
            // addition allows for rounding.
            EXPECT_LE((t.localPosition() - Vec2{5, 5}).Length(), 0.5f + 1e-4);
        }
        // Brings the total to 1.5 s, past the 1 s duration, so the shake has ended before the
        // local transform it writes to goes out of scope.
        clock.Step(20, 0.05f);
        EXPECT_EQ(t.localPosition(), (Vec2{5, 5}));
        return path;
    };
    std::vector<Vec2> first = run(42);
    EXPECT_EQ(first, run(42));
    EXPECT_NE(first, run(43));
    // Shows that the shake really moves, as paths that stayed at rest would also compare equal.
    EXPECT_NE(first[1], (Vec2{5, 5}));
}

TEST_F(TweenTest, FadingShakeShrinksTowardsTheEnd) {
    Transform t(nullptr);
    Tweens::ShakeScale(&t, 2, 1.f, 10, 90, true);
    float early = 0;
    float late = 0;
    for (int i = 0; i < 40; ++i) {
        clock.Step(1, 0.05f);
        float offset = (t.localScale() - Vec2{1, 1}).Length();
        // Compares the peak of the first 0.5 s with that of about the last 0.3 s, since a single
        // sample could fall where the shake happens to pass near its centre.
        if (i < 10) early = std::max(early, offset);
        if (i >= 34) late = std::max(late, offset);
    }
    EXPECT_GT(early, 3 * late);
}

}  // namespace
