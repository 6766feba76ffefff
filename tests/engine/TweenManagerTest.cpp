/*
 * Checks how running tweens are found, stopped and finished through the manager, by target, by id
 * or all at once, and what happens when targets die or callbacks change the set of tweens in the
 * middle of an update. The tests start tweens through one helper, move them with a test clock in
 * frames of 0.1 s, and read the floats the tweens write to see how far each one got.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TweenTestClock.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

class TweenManagerTest : public ::testing::Test {
protected:
    TweenTestClock clock;
    Object first;
    Object second;

    // Linear from 0 to 1, so with the default duration the value equals the seconds run: 0.3 after
    // three frames. The setter keeps the bare pointer, so the float must outlive the tween's last
    // update. A null target makes a tween that belongs to no object.
    TweenPtr On(Object* target, float* value, float duration = 1) {
        return Tweens::Value(0, 1, duration, [value](float v) { *value = v; })
            ->SetEase(Ease::Linear)
            ->SetTarget(target);
    }
};

TEST_F(TweenManagerTest, KillByTargetStopsOnlyThatTargetsTweens) {
    float a = 0, b = 0, c = 0;
    bool completed = false;
    On(&first, &a)->OnComplete([&] { completed = true; });
    On(&first, &b);
    On(&second, &c);
    clock.Step(3);
    EXPECT_EQ(TweenManager::Kill(&first), 2);
    clock.Step(3);
    // A plain kill leaves each value where the last frame put it and skips the completion.
    EXPECT_NEAR(a, 0.3f, 1e-4);
    EXPECT_NEAR(b, 0.3f, 1e-4);
    EXPECT_NEAR(c, 0.6f, 1e-4);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(TweenManager::IsTweening(&first));
    EXPECT_TRUE(TweenManager::IsTweening(&second));
}

TEST_F(TweenManagerTest, KillByTargetWithCompleteSetsEndValuesAndRunsCompletions) {
    float a = 0;
    int completions = 0;
    On(&first, &a)->OnComplete([&] { ++completions; });
    clock.Step(2);
    EXPECT_EQ(TweenManager::Kill(&first, true), 1);
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenManagerTest, RunningTweensListsLiveAndPausedTweensOfATarget) {
    float a = 0, b = 0, c = 0;
    TweenPtr running = On(&first, &a, 1);
    TweenPtr paused = On(&first, &b, 1);
    On(&first, &c, 0.2f);
    paused->Pause();
    EXPECT_EQ(TweenManager::RunningTweens(&first).size(), 3u);
    clock.Step(3);  // the short one has finished
    std::vector<TweenPtr> left = TweenManager::RunningTweens(&first);
    ASSERT_EQ(left.size(), 2u);
    // The list keeps the order in which the tweens were started.
    EXPECT_EQ(left[0], running);
    EXPECT_EQ(left[1], paused);
    EXPECT_TRUE(TweenManager::RunningTweens(&second).empty());
    EXPECT_TRUE(TweenManager::RunningTweens(nullptr).empty());
}

TEST_F(TweenManagerTest, KillByIdAndCompleteByTarget) {
    float a = 0, b = 0;
    On(&first, &a)->SetId("fade");
    On(&second, &b);
    EXPECT_EQ(TweenManager::Kill(std::string("fade")), 1);
    // No frame runs in this test: the end value is written, and the tween leaves the active count,
    // within the call itself.
    EXPECT_EQ(TweenManager::Complete(&second), 1);
    EXPECT_FLOAT_EQ(b, 1);
    EXPECT_EQ(TweenManager::ActiveCount(), 0);
}

TEST_F(TweenManagerTest, ADestroyedTargetStopsItsTweenSilently) {
    auto doomed = std::make_unique<Object>();
    float a = 0;
    int calls = 0;
    TweenPtr t = On(doomed.get(), &a)->OnUpdate([&] { ++calls; })->OnComplete([&] { ++calls; });
    clock.Step(3);
    // Updates have already been counted by now, so the test compares with this number instead of
    // zero.
    const int before = calls;
    doomed.reset();
    clock.Step(20);
    EXPECT_EQ(calls, before);
    EXPECT_NEAR(a, 0.3f, 1e-4);
    EXPECT_FALSE(t->IsActive());
    // The handle outlives the target and reads null rather than a dangling pointer.
    EXPECT_EQ(t->target(), nullptr);
    EXPECT_EQ(TweenManager::ActiveCount(), 0);
}

TEST_F(TweenManagerTest, ADestroyedTargetInsideASequenceStopsOnlyThatTween) {
    auto doomed = std::make_unique<Object>();
    float a = 0, b = 0;
    bool done = false;
    auto s = Sequence::Create();
    s->Append(On(doomed.get(), &a))->Join(On(nullptr, &b))->OnComplete([&] { done = true; });
    clock.Step(3);
    doomed.reset();
    clock.Step(10);
    // The dead target's tween stays at 0.3 while the joined one runs on to its end, and the
    // sequence still completes.
    EXPECT_NEAR(a, 0.3f, 1e-4);
    EXPECT_FLOAT_EQ(b, 1);
    EXPECT_TRUE(done);
}

TEST_F(TweenManagerTest, AtTimeScaleZeroScaledTweensHoldAndUnscaledOnesGoOn) {
    float scaled = 0, unscaled = 0;
    On(nullptr, &scaled);
    // True puts this tween on unscaled time.
    On(nullptr, &unscaled)->SetUpdate(true);
    clock.Step(2);
    Time::SetTimeScale(0);
    clock.Step(5);
    EXPECT_NEAR(scaled, 0.2f, 1e-4);
    EXPECT_NEAR(unscaled, 0.7f, 1e-4);
    Time::SetTimeScale(0.5f);
    clock.Step(2);
    // Two frames at half scale add 2 * 0.1 * 0.5 = 0.1 to the 0.2 held since the pause.
    EXPECT_NEAR(scaled, 0.3f, 1e-4);
}

TEST_F(TweenManagerTest, CallbacksMayKillAndStartTweensDuringAnUpdate) {
    float a = 0, b = 0, c = 0;
    TweenPtr later;
    TweenPtr victim;
    On(nullptr, &a)->OnUpdate([&] {
        // Lets the kill and the new start happen just once; without it each later update would
        // start another tween on c.
        if (!victim->IsActive()) return;
        victim->Kill();
        later = On(nullptr, &c);
    });
    victim = On(nullptr, &b);
    clock.Step(1);
    EXPECT_FLOAT_EQ(b, 0) << "killed before its turn in the same update";
    EXPECT_FLOAT_EQ(c, 0) << "a tween started in an update first moves in the next one";
    clock.Step(1);
    EXPECT_NEAR(c, 0.1f, 1e-4);
    EXPECT_TRUE(later->IsActive());
}

TEST_F(TweenManagerTest, ACompletionMayKillItsOwnTargetAndStartTheNextStage) {
    float a = 0, b = 0;
    On(&first, &a, 0.2f)->OnComplete([&] {
        // This also removes the tween on b started below, which is still running at 0.2 s. The one
        // running tween counted afterwards is therefore the one started here, and it needs ten
        // more frames to reach 1.
        TweenManager::Kill(&first);
        On(&first, &b);
    });
    On(&first, &b);
    clock.Step(2);
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_EQ(TweenManager::RunningTweens(&first).size(), 1u);
    clock.Step(10);
    EXPECT_FLOAT_EQ(b, 1);
}

TEST_F(TweenManagerTest, AKillAllFromACallbackEndsTheUpdateCleanly) {
    float a = 0, b = 0;
    On(nullptr, &a)->OnUpdate([] { TweenManager::KillAll(); });
    On(nullptr, &b);
    clock.Step(3);
    // The first tween moves once, to 0.1, and its callback clears everything before the second has
    // its turn; the other two frames find nothing to move.
    EXPECT_NEAR(a, 0.1f, 1e-4);
    EXPECT_FLOAT_EQ(b, 0);
    EXPECT_EQ(TweenManager::ActiveCount(), 0);
}

TEST_F(TweenManagerTest, AHandleStaysUsableAfterItsTweenIsGone) {
    float a = 0;
    TweenPtr t = On(nullptr, &a, 0.1f);
    clock.Step(2);
    EXPECT_FALSE(t->IsActive());
    // The tween finished in the first frame, so none of these calls may revive it or move its
    // value, not even the restart.
    t->Pause();
    t->Play();
    t->Restart();
    t->Complete();
    t->Kill(true);
    clock.Step(2);
    EXPECT_FLOAT_EQ(a, 1);
}

}  // namespace
