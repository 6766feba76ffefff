/*
 * Tests the state machine: which transition an update takes, how triggers are used up, and how
 * time, speed and exit times move a state along. Parameters are written first and acted on by the
 * next update, while Play switches at once. Times are often checked as normalized time, the
 * fraction of the state already played, so a state's length and speed enter the expected numbers.
 */
#include <cmath>

#include "tests/engine/AnimTestSupport.h"

using engine::Animator;

namespace {

// A parameter change applied to an idle animator and the state expected one update later. A plain
// function pointer is enough because the lambdas capture nothing.
struct ConditionCase {
    const char* label;
    void (*set)(Animator&);
    const char* expected;
};

const ConditionCase kConditionCases[] = {
    {"bool If", [](Animator& a) { a.SetBool("Walk", true); }, "Walk"},
    {"int Equals", [](Animator& a) { a.SetInteger("Level", 2); }, "Level2"},
    {"int Equals misses", [](Animator& a) { a.SetInteger("Level", 3); }, "Idle"},
    {"float Greater", [](Animator& a) { a.SetFloat("Speed", 0.6f); }, "Fast"},
    {"float Greater is strict", [](Animator& a) { a.SetFloat("Speed", 0.5f); }, "Idle"},
};

}  // namespace

TEST_F(AnimTest, ConditionsPickTheTransitionOnTheNextUpdate) {
    for (const ConditionCase& c : kConditionCases) {
        SCOPED_TRACE(c.label);
        // A fresh world keeps one case's parameters and state out of the next. MakeHero then
        // replaces hero_ and probe_, which pointed into the old world.
        engine::World::Reset();
        Animator* a = MakeHero("Anim/Probe");
        c.set(*a);
        EXPECT_EQ(a->GetCurrentStateName(), "Idle");  // nothing moves before the animator updates
        Run(1);
        EXPECT_EQ(a->GetCurrentStateName(), c.expected);
    }
}

TEST_F(AnimTest, NegatedConditionsLeadBack) {
    Animator* a = MakeHero("Anim/Probe");
    a->SetBool("Walk", true);
    // In Idle the conditions for Walk and Level2 now both hold, and Walk is taken. Level keeps its
    // 2, so once Walk has led back to Idle, the following update goes on to Level2: the way from
    // Walk to Level2 takes two updates, not one.
    a->SetInteger("Level", 2);
    Run(1);
    ASSERT_EQ(a->GetCurrentStateName(), "Walk");
    a->SetBool("Walk", false);  // IfNot
    Run(1);
    EXPECT_EQ(a->GetCurrentStateName(), "Idle");
    Run(1);
    ASSERT_EQ(a->GetCurrentStateName(), "Level2");
    a->SetInteger("Level", 1);  // NotEqual
    Run(1);
    EXPECT_EQ(a->GetCurrentStateName(), "Idle");
    a->SetFloat("Speed", 0.9f);
    Run(1);
    ASSERT_EQ(a->GetCurrentStateName(), "Fast");
    a->SetFloat("Speed", 0.1f);  // Less
    Run(1);
    EXPECT_EQ(a->GetCurrentStateName(), "Idle");
}

TEST_F(AnimTest, AnyStateTransitionLeavesWhateverStateIsCurrent) {
    Animator* a = MakeHero("Anim/Probe");
    a->SetBool("Walk", true);
    Run(1);
    ASSERT_EQ(a->GetCurrentStateName(), "Walk");
    a->SetTrigger("Jump");
    Run(1);
    EXPECT_EQ(a->GetCurrentStateName(), "Jump");
}

TEST_F(AnimTest, TriggerIsConsumedByTheTransitionThatUsesIt) {
    Animator* a = MakeHero("Anim/Probe");
    a->SetTrigger("Jump");
    // A pending trigger reads as true through GetBool, and the update that uses it sets it back to
    // false.
    EXPECT_TRUE(a->GetBool("Jump"));
    Run(1);
    EXPECT_EQ(a->GetCurrentStateName(), "Jump");
    EXPECT_FALSE(a->GetBool("Jump"));
    Run(30);  // the jump ends by exit time and does not start again
    EXPECT_EQ(a->GetCurrentStateName(), "Idle");
}

TEST_F(AnimTest, ResetTriggerCancelsAPendingTrigger) {
    Animator* a = MakeHero("Anim/Probe");
    a->SetTrigger("Jump");
    a->ResetTrigger("Jump");
    Run(1);
    EXPECT_EQ(a->GetCurrentStateName(), "Idle");
}

TEST_F(AnimTest, AnyStateTransitionToItselfRestartsOnlyWhenAllowed) {
    Animator* a = MakeHero("Anim/Probe");
    a->SetTrigger("Jump");
    Run(1);
    Run(6);  // 0.1 s of the 0.25 s jump
    // Six frames are 0.4 of the jump and a seventh makes about 0.47, so a restart would show up as
    // a drop.
    const float before = a->GetCurrentNormalizedTime();
    a->SetTrigger("Jump");  // Jump may not restart itself: the trigger waits
    Run(1);
    EXPECT_GT(a->GetCurrentNormalizedTime(), before);
    EXPECT_TRUE(a->GetBool("Jump"));

    // The waiting Jump is withdrawn so that it cannot pull the animator out of Hurt in the updates
    // below.
    a->ResetTrigger("Jump");
    a->SetTrigger("Hit");
    Run(1);
    ASSERT_EQ(a->GetCurrentStateName(), "Hurt");
    Run(3);
    a->SetTrigger("Hit");  // Hurt may restart itself
    Run(1);
    EXPECT_EQ(a->GetCurrentStateName(), "Hurt");
    EXPECT_NEAR(a->GetCurrentNormalizedTime(), 0, 1e-6);
}

TEST_F(AnimTest, ExitTimeWaitsForTheEndOfTheStateAtItsSpeed) {
    Animator* a = MakeHero("Anim/Probe");
    a->SetTrigger("Jump");
    Run(1);
    // The 0.5 s clip plays at speed 2: a quarter of a second.
    Run(1, 0.2f);
    EXPECT_EQ(a->GetCurrentStateName(), "Jump");
    EXPECT_NEAR(a->GetCurrentNormalizedTime(), 0.8f, 1e-5);
    // 0.2 + 0.05 = 0.25 s completes the state, and the exit transition is taken in that same
    // update.
    Run(1, 0.05f);
    EXPECT_EQ(a->GetCurrentStateName(), "Idle");
}

TEST_F(AnimTest, StateLengthIsTheClipLengthAtTheStateSpeed) {
    Animator* a = MakeHero("Anim/Probe");
    EXPECT_FLOAT_EQ(a->GetCurrentStateLength(), 1.0f);  // Idle
    // Play needs no update to take effect, so the new length can be read at once: 0.5 s at speed 2
    // gives 0.25 s.
    a->Play("Jump");
    EXPECT_FLOAT_EQ(a->GetCurrentStateLength(), 0.25f);
    a->Play("Level2");  // no clip, its own length
    EXPECT_FLOAT_EQ(a->GetCurrentStateLength(), 2.0f);
    EXPECT_FLOAT_EQ(a->GetCurrentStateLength(1), 0.1f);
}

// A caller that sets a parameter, lets one frame pass and then waits for the length of the state now
// current sees that state end just as its wait runs out.
TEST_F(AnimTest, WaitingTheCurrentStateLengthCoversTheWholeState) {
    Animator* a = MakeHero("Anim/Probe");
    const float dt = 1.f / 60;
    a->SetTrigger("Hit");
    Run(1, dt);
    ASSERT_EQ(a->GetCurrentStateName(), "Hurt");
    const float wait = a->GetCurrentStateLength();
    EXPECT_FLOAT_EQ(wait, 0.2f);
    int frames = 0;
    // 0.2 s in steps of 1/60 s makes 12 passes. The margin of 1e-6 keeps rounding in the summed
    // time from adding a thirteenth. Hurt must still be current before each pass and gone after
    // the last.
    for (float waited = 0; waited + 1e-6f < wait; waited += dt, ++frames) {
        EXPECT_EQ(a->GetCurrentStateName(), "Hurt") << "frame " << frames;
        Run(1, dt);
    }
    EXPECT_EQ(a->GetCurrentStateName(), "Idle");
}

TEST_F(AnimTest, PlaySwitchesAtOnceAndKeepsARunningStateUnlessGivenATime) {
    Animator* a = MakeHero("Anim/Ticks");
    EXPECT_TRUE(a->Play("Once"));
    EXPECT_TRUE(a->IsInState("Once"));
    Run(6);
    // Without a time the running state goes on from where it is, here 0.1 s into 1 s. The third
    // argument is a normalized time and moves even a running state there.
    EXPECT_TRUE(a->Play("Once"));
    EXPECT_NEAR(a->GetCurrentNormalizedTime(), 0.1f, 1e-5);
    EXPECT_TRUE(a->Play("Once", 0, 0.5f));
    EXPECT_NEAR(a->GetCurrentNormalizedTime(), 0.5f, 1e-6);
    EXPECT_FALSE(a->Play("NoSuchState"));
    EXPECT_TRUE(a->IsInState("Once"));
}

TEST_F(AnimTest, UnscaledAnimatorRunsWhileTimeScaleIsZero) {
    Animator* scaled = MakeHero("Anim/Ticks");
    engine::GameObject* other = engine::World::Get().CreateObject("Eyes");
    auto* unscaled = other->AddComponent<Animator>();
    unscaled->SetController("Anim/Ticks");
    unscaled->SetUpdateUnscaled(true);

    engine::Time::SetTimeScale(0);
    engine::Time::BeginFrame(0.1f);
    // With a time scale of 0, the 0.1 s frame gives a scaled step of 0 and an unscaled one of 0.1.
    // Both are passed on, and each animator's own setting decides which one moves it.
    engine::AnimatorSystem::UpdateAll(engine::Time::deltaTime(), engine::Time::unscaledDeltaTime());
    EXPECT_FLOAT_EQ(scaled->GetCurrentNormalizedTime(), 0);
    EXPECT_NEAR(unscaled->GetCurrentNormalizedTime(), 0.1f, 1e-5);
}

TEST_F(AnimTest, AnimatorSpeedScalesPlay) {
    Animator* a = MakeHero("Anim/Probe");
    a->SetBool("Walk", true);
    // The zero step takes the transition without playing any of Walk. The next one then counts
    // from 0: 0.3 s at half speed is 0.15 s of a 0.6 s clip, or 0.25.
    Run(1, 0);
    a->SetSpeed(0.5f);
    Run(1, 0.3f);
    EXPECT_NEAR(a->GetCurrentNormalizedTime(), 0.25f, 1e-5);
}

TEST_F(AnimTest, InactiveObjectsAnimatorStandsStill) {
    Animator* a = MakeHero("Anim/Probe");
    // This Walk is lost when the object is switched off, while the parameter written later
    // survives. The first update after the return therefore enters Walk anew from Idle, at time 0.
    a->Play("Walk");
    hero_->SetActive(false);
    a->SetBool("Walk", true);  // written while off: kept for when it comes back
    Run(10);
    hero_->SetActive(true);
    EXPECT_TRUE(a->GetBool("Walk"));
    EXPECT_EQ(a->GetCurrentStateName(), "Idle");  // switching off restarted the default state
    Run(1);
    EXPECT_EQ(a->GetCurrentStateName(), "Walk");
    EXPECT_NEAR(a->GetCurrentNormalizedTime(), 0, 1e-6);
}

TEST_F(AnimTest, ParametersSetBeforeTheControllerArriveAreKept) {
    engine::GameObject* board = engine::World::Get().CreateObject("Board");
    auto* a = board->AddComponent<Animator>();
    // MakeHero would assign the controller straight away, so the animator is built by hand here.
    // Loading the controller must not put Level back to a default, or the first update would stay
    // in Idle.
    a->SetInteger("Level", 2);
    a->SetController("Anim/Probe");
    EXPECT_EQ(a->GetInteger("Level"), 2);
    Run(1);
    EXPECT_EQ(a->GetCurrentStateName(), "Level2");
}
