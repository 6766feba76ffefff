/*
 * Checks that instantiating an object or a prefab gives an independent tree whose references point
 * into itself. The fixture builds one template with plain values, single references, lists and
 * nested items, and each test copies it and compares copy and original. The hook log shared
 * through the fixture tells when the copied components wake. The last tests do the same for
 * prefabs read from files, including ones that fail.
 */
#include <gmock/gmock.h>

#include "engine/resources/SceneError.h"
#include "tests/engine/SceneFixture.h"

namespace scenetest {
namespace {

using engine::GameObject;

class SceneCopy : public SceneFixture {
protected:
    // Template(Child(Grand)) with a fields probe referring inside and outside the tree.
    void SetUp() override {
        SceneFixture::SetUp();
        outside = world().CreateObject("Outside");
        outside->AddComponent<SceneProbe>();
        original = world().CreateObject("Template");
        original->transform()->SetLocalPosition({4, 2});
        original->tag = "Interactive";
        original->layer = 11;
        child = world().CreateObject("Child", original);
        grand = world().CreateObject("Grand", child);
        grand->AddComponent<SceneProbe>()->label = "grand";
        fields = original->AddComponent<SceneFieldsProbe>();
        fields->number = 9;
        fields->mood = ProbeMood::Wet;
        fields->other = grand;
        fields->probe = grand->GetComponent<SceneProbe>();
        // The three entries are the three cases a copy has to tell apart: a target inside the
        // tree, one outside it and an empty reference.
        fields->others = {child, outside, nullptr};
        fields->items = {{"a", 1, grand}, {"b", 2, outside}};
        fields->single.spot = original;
        // Adding probes to active objects has already logged their hooks; clearing leaves only
        // what the test itself causes.
        Log().clear();
    }
    // Plain pointers into the world, valid only until the objects are destroyed or the world is
    // reset, which the base fixture does in TearDown.
    GameObject *outside, *original, *child, *grand;
    SceneFieldsProbe* fields;
};

TEST_F(SceneCopy, CopyIsDeepAndRemapsReferencesIntoItself) {
    GameObject* copy = world().Instantiate(original);
    ASSERT_NE(copy, original);
    auto* f = copy->GetComponent<SceneFieldsProbe>();
    GameObject* copyGrand = copy->transform()->Find("Child/Grand")->gameObject();
    EXPECT_NE(copyGrand, grand);
    EXPECT_EQ(f->number, 9);
    EXPECT_EQ(f->mood, ProbeMood::Wet);
    EXPECT_EQ(f->other.get(), copyGrand);
    EXPECT_EQ(f->probe.get(), copyGrand->GetComponent<SceneProbe>());
    EXPECT_EQ(f->others[0].get(), copy->transform()->Find("Child")->gameObject());
    EXPECT_EQ(f->others[1].get(), outside) << "references outside the tree stay";
    EXPECT_FALSE(f->others[2]);
    EXPECT_EQ(f->items[0].spot.get(), copyGrand);
    EXPECT_EQ(f->items[1].spot.get(), outside);
    // The root counts as part of the tree too, so a reference to the template itself becomes one
    // to the copy.
    EXPECT_EQ(f->single.spot.get(), copy);
    EXPECT_EQ(copy->tag, "Interactive");
    EXPECT_EQ(copy->layer, 11);
    EXPECT_EQ(copy->transform()->position(), engine::Vec2(4, 2));
    EXPECT_EQ(fields->other.get(), grand) << "the original is untouched";
}

TEST_F(SceneCopy, ActiveCopyIsCreatedBeforeInstantiateReturns) {
    GameObject* copy = world().Instantiate(original);
    // childNames stays empty while a copy is asleep, so it is filled on waking; finding Child in
    // it shows that the children were attached by then.
    EXPECT_THAT(copy->GetComponent<SceneFieldsProbe>()->childNames, testing::ElementsAre("Child"));
    EXPECT_THAT(Log(), testing::ElementsAre("Grand.grand.Awake", "Grand.grand.OnEnable"));
}

TEST_F(SceneCopy, CopyOfAnInactiveTemplateStaysAsleepUntilSwitchedOn) {
    // Switching the template off logs OnDisable for its probe, so the log is cleared again before
    // the copy is made.
    original->SetActive(false);
    Log().clear();
    GameObject* copy = world().Instantiate(original);
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_TRUE(Log().empty());
    EXPECT_TRUE(copy->GetComponent<SceneFieldsProbe>()->childNames.empty());
    copy->SetActive(true);
    EXPECT_THAT(copy->GetComponent<SceneFieldsProbe>()->childNames, testing::ElementsAre("Child"));
}

TEST_F(SceneCopy, CopyUnderAParentKeepsLocalPlacementAndDisabledComponents) {
    GameObject* holder = world().CreateObject("Holder");
    holder->transform()->SetLocalPosition({100, 0});
    grand->GetComponent<SceneProbe>()->SetEnabled(false);
    GameObject* copy = world().Instantiate(original, holder);
    EXPECT_EQ(copy->transform()->parent(), holder->transform());
    // The template's (4, 2) is taken as a local position under the holder and is not recomputed to
    // keep the world position; with the holder at (100, 0) the copy stands at (104, 2).
    EXPECT_EQ(copy->transform()->localPosition(), engine::Vec2(4, 2));
    EXPECT_FALSE(copy->transform()->Find("Child/Grand")->gameObject()->GetComponent<SceneProbe>()->enabled());
}

TEST_F(SceneCopy, PrefabInstantiatesWithItsOwnReferencesBound) {
    GameObject* bench = world().InstantiatePrefab("Prefab/Bench");
    auto* f = bench->GetComponent<SceneFieldsProbe>();
    GameObject* seat = bench->transform()->Find("Render/Seat")->gameObject();
    EXPECT_EQ(f->other.get(), seat);
    EXPECT_EQ(f->probe.get(), seat->GetComponent<SceneProbe>());
    ASSERT_EQ(f->others.size(), 2u);
    EXPECT_EQ(f->others[0].get(), bench);
    EXPECT_THAT(Only("Awake"), testing::ElementsAre("Seat.seat.Awake", "Lamp.lamp.Awake"));
    EXPECT_EQ(bench->tag, "Interactive");
}

TEST_F(SceneCopy, MissingPrefabThrowsAndLeavesNothing) {
    // The count is taken before both failing calls, so any object left behind by either of them
    // would show in the comparison at the end.
    size_t before = world().objectCount();
    EXPECT_THROW(world().InstantiatePrefab("Prefab/Nope"), engine::SceneError);
    EXPECT_THROW(world().InstantiatePrefab("Prefab/BadInner"), engine::SceneError);
    EXPECT_EQ(world().objectCount(), before);
}

}  // namespace
}  // namespace scenetest
