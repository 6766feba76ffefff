/*
 * Wears, recovers and repairs an umbrella, and checks the durability fraction it announces, its
 * sprite's alpha and the static brandNew flag. Full durability is 5. The announced fractions
 * gather in a list shared by the tests, so a test clears it before listening.
 */
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "game/core/DEF.h"
#include "game/core/EventCenter.h"
#include "game/player/Umbrella.h"
#include "tests/game/PlayerTestScene.h"

using UmbrellaTest = PlayerTestScene;

namespace {
std::vector<float> fractions;
void Record(const float& f) { fractions.push_back(f); }
}  // namespace

TEST_F(UmbrellaTest, FreshUmbrellaReportsFull) {
    fractions.clear();
    // The listener must be in place first, because a new umbrella announces its fraction as it is
    // created.
    EventCenter::Instance().AddEventListener<float>(DEF::Event_RefreshUmbrellaDurability, ListenerId{this, "r"},
                                                    std::function<void(const float&)>(Record));
    engine::GameObject* other = engine::World::Get().CreateObject("Spare");
    other->AddComponent<Umbrella>();
    ASSERT_EQ(fractions.size(), 1u);
    EXPECT_FLOAT_EQ(fractions[0], 1);
}

TEST_F(UmbrellaTest, WearBelowNinetyEightPercentClearsBrandNewAndMayGoNegative) {
    Umbrella::brandNew = true;
    // Wear is rate times frame time: 0.5 * 0.1 takes 0.05 of 5, or 1 %, and 1.0 * 0.1 takes a
    // further 2 %.
    engine::Time::BeginFrame(0.1f);
    umbrella->ReduceDurability(0.5f);  // 99 %
    EXPECT_TRUE(Umbrella::brandNew);
    umbrella->ReduceDurability(1.0f);  // 97 %
    EXPECT_FALSE(Umbrella::brandNew);
    umbrella->ReduceDurability(100);
    EXPECT_LT(umbrella->currentDurability, 0);
    EXPECT_FALSE(umbrella->CanProtect(true));
    EXPECT_LE(umbrella->spriteRenderer->color.a, 0);
    // The flag is static and outlives the scene, so it is set back for later tests.
    Umbrella::brandNew = true;
}

TEST_F(UmbrellaTest, RecoveryRaisesGrowingFractionsUpToFull) {
    // Emptied before clearing the list, so the drop to 0 is not recorded as part of the recovery.
    umbrella->SetCurrentDurability(0);
    fractions.clear();
    EventCenter::Instance().AddEventListener<float>(DEF::Event_RefreshUmbrellaDurability, ListenerId{this, "r"},
                                                    std::function<void(const float&)>(Record));
    umbrella->RecoverDurability(1);
    for (int i = 0; i < 70; ++i) Step();
    ASSERT_GT(fractions.size(), 10u);
    for (size_t i = 1; i < fractions.size(); ++i) EXPECT_GE(fractions[i], fractions[i - 1]);
    EXPECT_FLOAT_EQ(fractions.back(), 1);
    EXPECT_FLOAT_EQ(umbrella->spriteRenderer->color.a, 1);
}

TEST_F(UmbrellaTest, FixUmbrellaEventRestoresAtOnce) {
    umbrella->SetCurrentDurability(1);
    EventCenter::Instance().EventTrigger(DEF::Event_FixUmbrella);
    // Checked without a frame in between, unlike the gradual recovery.
    EXPECT_FLOAT_EQ(umbrella->currentDurability, 5);
}
