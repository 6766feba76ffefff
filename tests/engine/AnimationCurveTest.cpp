/*
 * Tests what keyed curves write into transforms, active flags and component fields. The usual
 * pattern is to set a parameter, let one update enter the state, then advance by a chosen step and
 * read the result. The update that takes a transition leaves the new state at time 0, so the steps
 * after it add up to the clip time.
 */
#include "tests/engine/AnimTestSupport.h"

using engine::Animator;
using engine::Color;

TEST_F(AnimTest, KeyedActiveFlagSwitchesAChildByPath) {
    Animator* a = MakeHero("Anim/Probe");
    engine::GameObject* umbrella = hero_->transform()->Find("Render/Umbrella")->gameObject();
    Run(1);
    EXPECT_TRUE(umbrella->activeSelf());
    a->SetBool("Fold", true);
    // One update both takes the transition and applies the new state's curve, so the flag is
    // already off afterwards.
    Run(1);
    EXPECT_EQ(a->GetCurrentStateName(1), "Folded");
    EXPECT_FALSE(umbrella->activeSelf());
    a->SetBool("Fold", false);
    Run(1);
    EXPECT_TRUE(umbrella->activeSelf());
}

TEST_F(AnimTest, KeyedColourFieldBlendsBetweenKeys) {
    Animator* a = MakeHero("Anim/Probe");
    a->SetBool("Tint", true);
    Run(1, 0);
    EXPECT_EQ(probe_->color, Color(1, 0, 0, 1));
    Run(1, 0.5f);
    EXPECT_NEAR(probe_->color.r, 0.5f, 1e-5);
    EXPECT_NEAR(probe_->color.b, 0.5f, 1e-5);
    EXPECT_FLOAT_EQ(probe_->color.a, 1);
    // The state is now at 5.5 s, past the last key, and the colour holds at blue instead of
    // running on.
    Run(1, 5.f);
    EXPECT_EQ(probe_->color, Color(0, 0, 1, 1));
}

TEST_F(AnimTest, OneChannelOfAColourIsKeyedAlone) {
    Animator* a = MakeHero("Anim/Probe");
    // Three different values for r, g and b show that writing alpha leaves the rest of the colour
    // as it was.
    probe_->color = {0.2f, 0.4f, 0.6f, 1};
    ASSERT_TRUE(a->OverrideClip("Probe_Tint", "Anim/Fade"));
    a->SetBool("Tint", true);
    Run(1, 0);
    Run(1, 0.25f);
    EXPECT_FLOAT_EQ(probe_->color.r, 0.2f);
    EXPECT_FLOAT_EQ(probe_->color.g, 0.4f);
    EXPECT_FLOAT_EQ(probe_->color.b, 0.6f);
    EXPECT_NEAR(probe_->color.a, 0.75f, 1e-5);
}

TEST_F(AnimTest, StringsAndConstantCurvesStepAtTheirKeys) {
    Animator* a = MakeHero("Anim/Probe");
    a->SetBool("Tint", true);
    Run(1, 0);
    Run(1, 0.4f);
    EXPECT_EQ(probe_->sprite, "Images/A");
    EXPECT_FLOAT_EQ(probe_->fillAmount, 0.25f);
    // The step from 0.4 s to 0.5 s brings in the second key, and both values change whole, with no
    // blend on the way.
    Run(1, 0.1f);
    EXPECT_EQ(probe_->sprite, "Images/B");
    EXPECT_FLOAT_EQ(probe_->fillAmount, 0.75f);
}

TEST_F(AnimTest, FieldReflectedThroughATemporaryIsStillWritten) {
    Animator* a = MakeHero("Anim/Probe");
    a->SetBool("Tint", true);
    Run(1, 0);
    Run(1, 0.5f);
    EXPECT_NEAR(hero_->GetComponent<AnimTempProbe>()->alpha(), 0.5f, 1e-5);
}

TEST_F(AnimTest, TransformCurvesInterpolate) {
    Animator* a = MakeHero("Anim/Probe");
    a->SetBool("Walk", true);
    Run(1, 0);
    Run(1, 0.15f);
    EXPECT_NEAR(hero_->transform()->localPosition().y, 0.025f, 1e-5);
    a->SetTrigger("Hit");
    Run(1);
    EXPECT_FLOAT_EQ(hero_->transform()->localRotation(), 10);
}

TEST_F(AnimTest, OverrideReplacesAClipForOneAnimatorOnly) {
    Animator* a = MakeHero("Anim/Probe");
    engine::GameObject* twin = engine::World::Get().CreateObject("Twin");
    auto* b = twin->AddComponent<Animator>();
    b->SetController("Anim/Probe");

    // Clips are replaced by clip name, not by state name, and an unknown name returns false. Both
    // animators use the same controller, yet the hero gets the 0.4 s clip while the twin keeps the
    // 0.6 s one.
    EXPECT_TRUE(a->OverrideClip("Probe_Walk", "Anim/Probe_WalkAlt"));
    EXPECT_FALSE(a->OverrideClip("NoSuchClip", "Anim/Probe_WalkAlt"));
    a->SetBool("Walk", true);
    b->SetBool("Walk", true);
    Run(1);
    Run(1, 0.15f);
    EXPECT_FLOAT_EQ(hero_->transform()->localPosition().y, 1);
    EXPECT_FLOAT_EQ(a->GetCurrentStateLength(), 0.4f);
    EXPECT_NEAR(twin->transform()->localPosition().y, 0.025f, 1e-5);
    EXPECT_FLOAT_EQ(b->GetCurrentStateLength(), 0.6f);
}

TEST_F(AnimTest, CurveOnAMissingChildIsSkipped) {
    Animator* a = MakeHero("Anim/Probe");
    // Moving the umbrella to the root breaks the path Render/Umbrella, and Rebind makes the
    // animator look its targets up again. The layer must still reach Folded while the umbrella's
    // flag is left alone.
    hero_->transform()->Find("Render/Umbrella")->SetParent(nullptr);
    a->Rebind();
    a->SetBool("Fold", true);
    Run(2);
    EXPECT_EQ(a->GetCurrentStateName(1), "Folded");
    EXPECT_TRUE(engine::World::Get().Find("Umbrella")->activeSelf());
}
