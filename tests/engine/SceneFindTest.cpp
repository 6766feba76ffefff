/*
 * Checks the searches for objects and components, and the placement of objects in a tree. The
 * fixture builds a small tree with one probe in an active branch and one under an object that is
 * switched off, so a search that treats inactive objects wrongly gives a different count or label.
 * The later tests move, scale, turn and reparent the same objects and compare world positions
 * worked out from the parents' local values.
 */
#include <gmock/gmock.h>

#include "tests/engine/SceneFixture.h"

namespace scenetest {
namespace {

using engine::GameObject;
using engine::Vec2;

class SceneFind : public SceneFixture {
protected:
    // Root(A(B, Off(Deep)), C) with probes on B and Deep; Off is switched off.
    void SetUp() override {
        SceneFixture::SetUp();
        root = world().CreateObject("Root");
        a = world().CreateObject("A", root);
        b = world().CreateObject("B", a);
        off = world().CreateObject("Off", a);
        deep = world().CreateObject("Deep", off);
        c = world().CreateObject("C", root);
        b->AddComponent<SceneProbe>()->label = "b";
        deep->AddComponent<SceneProbe>()->label = "deep";
        // Switched off only after Deep has its probe and while Deep's own flag stays on, so Deep
        // is inactive purely through its parent.
        off->SetActive(false);
        b->tag = "Player";
        deep->tag = "Player";
    }
    GameObject *root, *a, *b, *off, *deep, *c;
};

TEST_F(SceneFind, FindByNameOrPathSeesActiveObjectsOnly) {
    EXPECT_EQ(world().Find("B"), b);
    EXPECT_EQ(world().Find("Root/A/B"), b);
    EXPECT_EQ(world().Find("/Root/A/B"), b);
    EXPECT_EQ(world().Find("Deep"), nullptr);
    EXPECT_EQ(world().Find("Root/A/Off/Deep"), nullptr);
    EXPECT_EQ(world().Find("A/B"), nullptr) << "a path starts at a root object";
    EXPECT_EQ(root->transform()->Find("A/Off/Deep")->gameObject(), deep) << "child paths see inactive ones";
    EXPECT_EQ(root->transform()->Find("A/Nope"), nullptr);
}

TEST_F(SceneFind, TagAndKindSearchesSkipInactiveUnlessAsked) {
    EXPECT_THAT(world().FindGameObjectsWithTag("Player"), testing::ElementsAre(b));
    EXPECT_EQ(world().FindObjectOfType<SceneProbe>()->label, "b");
    EXPECT_EQ(world().FindObjectsOfType<SceneProbe>().size(), 1u);
    EXPECT_EQ(world().FindObjectsOfType<SceneProbe>(true).size(), 2u);
    b->SetActive(false);
    EXPECT_EQ(world().FindObjectOfType<SceneProbe>(), nullptr);
    // Asking for inactive objects as well finds both probes again, and B comes first.
    EXPECT_EQ(world().FindObjectOfType<SceneProbe>(true)->label, "b");
}

TEST_F(SceneFind, ChildAndParentSearchesIncludeTheObjectItself) {
    EXPECT_EQ(b->GetComponentInChildren<SceneProbe>(), b->GetComponent<SceneProbe>());
    EXPECT_EQ(b->GetComponentInParent<SceneProbe>(), b->GetComponent<SceneProbe>());
    // The start object gets no exception: Off is inactive, so the default search finds nothing
    // beneath it even though Deep has a probe.
    EXPECT_EQ(off->GetComponentInChildren<SceneProbe>(), nullptr);
    EXPECT_EQ(off->GetComponentInChildren<SceneProbe>(true)->label, "deep");
    EXPECT_EQ(root->GetComponentsInChildren<SceneProbe>().size(), 1u);
    EXPECT_EQ(root->GetComponentsInChildren<SceneProbe>(true).size(), 2u);
    EXPECT_EQ(c->GetComponentInParent<SceneProbe>(), nullptr);
}

TEST_F(SceneFind, DestroyedObjectsAreNotFoundEvenBeforeTheFrameEnds) {
    world().Destroy(a);
    EXPECT_EQ(world().Find("B"), nullptr);
    // Both probes lie below A, and even the search that includes inactive objects must skip them
    // once A is marked for destruction.
    EXPECT_EQ(world().FindObjectOfType<SceneProbe>(true), nullptr);
}

TEST_F(SceneFind, WorldPositionFollowsParentTranslationRotationAndScale) {
    root->transform()->SetLocalPosition({10, 0});
    root->transform()->SetLocalRotation(90);
    root->transform()->SetLocalScale({2, 2});
    a->transform()->SetLocalPosition({1, 0});
    // Scale comes first, then rotation, then translation: (1, 0) doubles to (2, 0), turns by 90
    // degrees to (0, 2) and moves to (10, 2).
    Vec2 p = a->transform()->position();
    EXPECT_NEAR(p.x, 10, 1e-5);
    EXPECT_NEAR(p.y, 2, 1e-5);
    EXPECT_NEAR(a->transform()->rotation(), 90, 1e-5);
    // This sets a world position, so the local one has to be solved back through the parent: here
    // it becomes (3.5, 1.5), since doubled, turned and moved by 10 that gives (7, 7).
    a->transform()->SetPosition({7, 7});
    EXPECT_NEAR(a->transform()->position().x, 7, 1e-4);
    EXPECT_NEAR(a->transform()->position().y, 7, 1e-4);
}

// World matrices are kept between asks; each change above must still reach the grandchild.
TEST_F(SceneFind, AKeptWorldPlacementFollowsEveryLaterChangeAbove) {
    b->transform()->SetLocalPosition({1, 0});
    // The position is read after every change on purpose: each read leaves a kept result that the
    // next change has to invalidate.
    EXPECT_EQ(b->transform()->position(), Vec2(1, 0));
    root->transform()->SetLocalPosition({10, 0});
    EXPECT_EQ(b->transform()->position(), Vec2(11, 0));
    a->transform()->SetLocalScale({-2, 1});
    // B's local x of 1 is scaled by -2 and then moved by Root's 10, which gives 8.
    EXPECT_EQ(b->transform()->position(), Vec2(8, 0));
    // With false the local position (1, 0) is kept, so B now stands at 10 + 0 + 1 = 11 and A's
    // scale no longer counts.
    b->transform()->SetParent(c->transform(), false);
    EXPECT_EQ(b->transform()->position(), Vec2(11, 0));
    c->transform()->SetLocalPosition({0, 3});
    EXPECT_EQ(b->transform()->position(), Vec2(11, 3));
    b->transform()->SetParent(nullptr, false);
    EXPECT_EQ(b->transform()->position(), Vec2(1, 0));
}

TEST_F(SceneFind, NegativeXScaleMirrorsChildren) {
    root->transform()->SetLocalScale({-1, 1});
    a->transform()->SetLocalPosition({3, 1});
    EXPECT_EQ(a->transform()->position(), Vec2(-3, 1));
    EXPECT_EQ(b->transform()->lossyScale(), Vec2(-1, 1));
}

TEST_F(SceneFind, SetParentKeepsTheWorldPlacementWhenAsked) {
    root->transform()->SetLocalPosition({5, 5});
    root->transform()->SetLocalScale({2, 2});
    GameObject* loose = world().CreateObject("Loose");
    loose->transform()->SetLocalPosition({1, 1});
    // By default the world placement is kept, so the local values change: position (-2, -2) and
    // scale 0.5 under a parent at (5, 5) with scale 2 give (1, 1) again.
    loose->transform()->SetParent(root->transform());
    EXPECT_EQ(loose->transform()->position(), Vec2(1, 1));
    EXPECT_EQ(loose->transform()->lossyScale(), Vec2(1, 1));
    GameObject* local = world().CreateObject("Local");
    local->transform()->SetLocalPosition({1, 1});
    local->transform()->SetParent(root->transform(), false);
    // Here the local (1, 1) is kept and the parent applies to it: 5 + 2 * 1 = 7 on both axes.
    EXPECT_EQ(local->transform()->position(), Vec2(7, 7));
}

TEST_F(SceneFind, SiblingOrderCanBeChanged) {
    EXPECT_EQ(c->transform()->GetSiblingIndex(), 1);
    c->transform()->SetAsFirstSibling();
    EXPECT_EQ(root->transform()->GetChild(0), c->transform());
    EXPECT_EQ(a->transform()->GetSiblingIndex(), 1);
    c->transform()->SetAsLastSibling();
    EXPECT_EQ(root->transform()->GetChild(1), c->transform());
}

TEST_F(SceneFind, ParentingUnderOwnDescendantIsRefused) {
    a->transform()->SetParent(b->transform());
    // The refused call does not throw; it leaves the old parent in place, so the tree never
    // becomes a loop.
    EXPECT_EQ(a->transform()->parent(), root->transform());
}

}  // namespace
}  // namespace scenetest
