/*
 * Plays sequences of tweens, pauses and callbacks on a stepped clock and compares the order of
 * events in a shared log with the expected timeline. Named tweens write "name+" on start and
 * "name-" on completion, and marks write their bare name, so one list shows how items interleave.
 * Sampled values show where inside an item the playhead stands. Looping, nesting, killing and
 * completing are checked through the same log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenTestClock.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

class TweenSequenceTest : public ::testing::Test {
protected:
    TweenTestClock clock;
    std::vector<std::string> log;

    // A linear 0..1 tween that logs its start and completion under `name`.
    TweenPtr Named(const std::string& name, float duration, float* out = nullptr) {
        return Tweens::Value(0, 1, duration,
                             [out](float v) {
                                 // Tests that only care about the order pass no output pointer, so
                                 // null must be skipped here.
                                 if (out) *out = v;
                             })
            ->SetEase(Ease::Linear)
            ->OnStart([this, name] { log.push_back(name + "+"); })
            ->OnComplete([this, name] { log.push_back(name + "-"); });
    }
    Tween::Callback Mark(const std::string& name) {
        return [this, name] { log.push_back(name); };
    }
};

TEST_F(TweenSequenceTest, AppendJoinIntervalAndCallbackRunInTimelineOrder) {
    auto s = Sequence::Create();
    s->Append(Named("a", 1))->Join(Named("b", 0.5f))->AppendInterval(1)->AppendCallback(Mark("cb"));
    s->Append(Named("c", 0.5f))->OnComplete(Mark("done"));
    // "b" runs beside "a" and adds nothing: 1 + 1 + 0.5 = 2.5.
    EXPECT_FLOAT_EQ(s->Duration(), 2.5f);

    // At 1.9 s both tweens are over but the pause still holds back the callback at 2.0 s.
    clock.Step(19);
    EXPECT_EQ(log, (std::vector<std::string>{"a+", "b+", "b-", "a-"}));
    clock.Step(1);
    // The step that reaches 2.0 s runs the callback and also starts "c", which adds two entries to
    // the four before.
    ASSERT_EQ(log.size(), 6u);
    EXPECT_EQ(log[4], "cb");
    clock.Step(10);
    EXPECT_EQ(log, (std::vector<std::string>{"a+", "b+", "b-", "a-", "cb", "c+", "c-", "done"}));
    EXPECT_FALSE(s->IsActive());
}

TEST_F(TweenSequenceTest, NestedTweensArePlayedOnlyByTheirSequence) {
    float a = 0;
    auto s = Sequence::Create();
    s->AppendInterval(1)->Append(Named("a", 1, &a));
    // Once appended, the tween no longer counts as active on its own. Otherwise the manager would
    // advance it during the pause, and the value would not still be 0 at 0.5 s.
    EXPECT_EQ(TweenManager::ActiveCount(), 1);
    clock.Step(5);
    EXPECT_FLOAT_EQ(a, 0);
    clock.Step(10);
    EXPECT_NEAR(a, 0.5f, 1e-4);
}

TEST_F(TweenSequenceTest, ANestedTweenReadsItsStartWhenTheTimelineReachesIt) {
    float alpha = 0;
    auto get = [&] { return alpha; };
    auto set = [&](float v) { alpha = v; };
    auto s = Sequence::Create();
    s->Append(Tweens::To(get, set, 1, 1)->SetEase(Ease::Linear))
        ->AppendInterval(1)
        ->Append(Tweens::To(get, set, 0, 1)->SetEase(Ease::Linear));
    // At 2.5 s the second fade is halfway from 1 to 0. Had it read its start when it was created,
    // it would have run from 0 to 0 and alpha would be 0 here.
    clock.Step(25);
    EXPECT_NEAR(alpha, 0.5f, 1e-4);
    clock.Step(5);
    EXPECT_FLOAT_EQ(alpha, 0);
}

TEST_F(TweenSequenceTest, InsertAndPrependIntervalPlaceItemsInTime) {
    auto s = Sequence::Create();
    s->Insert(1, Named("late", 0.5f))->Insert(0, Named("early", 0.5f))->InsertCallback(0.2f, Mark("cb"));
    // Prepending shifts everything already placed: "early" moves from 0 to 1 s, the callback from
    // 0.2 to 1.2 s and "late" from 1 to 2 s, ending at 2.5 s.
    s->PrependInterval(1);
    EXPECT_FLOAT_EQ(s->Duration(), 2.5f);
    clock.Step(9);
    EXPECT_TRUE(log.empty());
    clock.Step(21);
    EXPECT_EQ(log, (std::vector<std::string>{"early+", "cb", "early-", "late+", "late-"}));
}

TEST_F(TweenSequenceTest, OneLongStepStillRunsEveryItemInOrder) {
    float a = 0;
    auto s = Sequence::Create();
    s->AppendCallback(Mark("first"))->Append(Named("a", 1, &a))->AppendCallback(Mark("last"));
    // A single 5 s frame jumps past the whole 1 s timeline, so items must be run one by one rather
    // than skipped.
    clock.Step(1, 5);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "a+", "a-", "last"}));
    EXPECT_FLOAT_EQ(a, 1);
}

TEST_F(TweenSequenceTest, RestartLoopsReplayCallbacksEveryRound) {
    float a = 0;
    auto s = Sequence::Create();
    s->AppendCallback(Mark("cb"))->Append(Named("a", 1, &a));
    s->SetLoops(3);
    clock.Step(15);
    EXPECT_NEAR(a, 0.5f, 1e-4);
    clock.Step(15);
    // "a+" appears once although the sequence plays three rounds: a nested start callback runs
    // only the first time, while completions and marks repeat each round.
    EXPECT_EQ(log, (std::vector<std::string>{"cb", "a+", "a-", "cb", "a-", "cb", "a-"}));
    EXPECT_FLOAT_EQ(a, 1);
}

TEST_F(TweenSequenceTest, YoyoPlaysTheTimelineBackwardsOnOddRounds) {
    float a = 0;
    auto s = Sequence::Create();
    s->Append(Tweens::Value(0, 1, 1, [&](float v) { a = v; })->SetEase(Ease::Linear))
        ->InsertCallback(0.5f, Mark("mid"));
    s->SetLoops(2, LoopType::Yoyo);
    clock.Step(13);
    // At 1.3 s the backward round is 0.3 s old, so the value is 1 - 0.3 = 0.7. The mark at 0.5 s
    // is crossed again only at 1.5 s.
    EXPECT_NEAR(a, 0.7f, 1e-4);
    clock.Step(7);
    EXPECT_FLOAT_EQ(a, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"mid", "mid"}));
}

TEST_F(TweenSequenceTest, KillingTheSequenceStopsItsNestedTweensAndCallbacks) {
    float a = 0;
    auto s = Sequence::Create();
    s->Append(Named("a", 1, &a))->AppendCallback(Mark("cb"));
    clock.Step(3);
    s->Kill();
    clock.Step(20);
    EXPECT_NEAR(a, 0.3f, 1e-4);
    EXPECT_EQ(log, (std::vector<std::string>{"a+"}));
}

TEST_F(TweenSequenceTest, CompletingTheSequenceRunsWhatIsLeftAndEndsEverything) {
    float a = 0;
    auto s = Sequence::Create();
    s->Append(Named("a", 1, &a))->AppendCallback(Mark("cb"))->OnComplete(Mark("done"));
    clock.Step(3);
    s->Kill(true);
    EXPECT_FLOAT_EQ(a, 1);
    // The start was logged before the kill and is not repeated. The remaining items run in
    // timeline order, and the sequence's own completion comes last.
    EXPECT_EQ(log, (std::vector<std::string>{"a+", "a-", "cb", "done"}));
}

TEST_F(TweenSequenceTest, SequencesNest) {
    float a = 0;
    auto inner = Sequence::Create();
    inner->AppendInterval(0.5f)->Append(Named("a", 0.5f, &a));
    auto outer = Sequence::Create();
    outer->AppendCallback(Mark("start"))->Append(inner)->AppendCallback(Mark("end"));
    outer->SetLoops(2);
    clock.Step(8);
    // The inner pause takes 0.5 s, so at 0.8 s the inner tween is at 0.3 / 0.5 = 0.6.
    EXPECT_NEAR(a, 0.6f, 1e-4);
    clock.Step(12);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "a+", "a-", "end", "start", "a-", "end"}));
}

}  // namespace
