/*
 * Checks when the world calls each component hook, from scene load through frames to destruction.
 * The probes write every hook to a shared log, which the tests compare in order, clearing it first
 * when only later events matter. Frame runs the phases by hand, while the time test goes through
 * FrameLoop to see how real time becomes fixed and per-frame steps. The tests also pin down what
 * is delayed: starts wait for a frame, and destruction and scene changes wait for its end.
 */
#include <gmock/gmock.h>

#include "engine/runner/FrameLoop.h"
#include "tests/engine/SceneFixture.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace scenetest {
namespace {

class SceneLifecycle : public SceneFixture {};

// Records the frame time each per-frame and fixed step sees.
class FrameTimeProbe : public engine::Component {
public:
    // One entry per call, so the size gives the number of steps and the values give the time each
    // step saw.
    std::vector<float> updates, fixedSteps;

protected:
    void Update() override { updates.push_back(engine::Time::deltaTime()); }
    void FixedUpdate() override { fixedSteps.push_back(engine::Time::deltaTime()); }
};

TEST_F(SceneLifecycle, SceneLoadCreatesActiveObjectsInExecutionOrderAndStartsOnlyAtTheFirstFrame) {
    world().LoadSceneNow("Basic", false);
    // Manager.early wakes before Player, though the other probe on Manager wakes after Body, so
    // execution order goes ahead of the order of objects. Idle has a disabled component and gets
    // Awake without OnEnable; Sleeper is inactive and gets nothing.
    EXPECT_THAT(Log(), ElementsAre("Manager.early.Awake", "Manager.early.OnEnable", "Player.Awake", "Player.OnEnable",
                                   "Body.Awake", "Body.OnEnable", "Manager.Awake", "Manager.OnEnable", "Idle.Awake"));
    Log().clear();
    Frame();
    EXPECT_THAT(Only("Start"), ElementsAre("Manager.early.Start", "Player.Start", "Body.Start", "Manager.Start"));
    EXPECT_THAT(Only("Update"), ElementsAre("Manager.early.Update", "Player.Update", "Body.Update", "Manager.Update"));
    // The four starts take entries 0 to 3, so entry 4 is the first hook after them.
    EXPECT_EQ(Log()[4], "Manager.early.FixedUpdate") << "starts run before the first fixed step";
    Log().clear();
    Frame();
    EXPECT_THAT(Only("Start"), IsEmpty());
}

TEST_F(SceneLifecycle, ObjectSwitchedOnLaterAwakesOnceAndEnablesOnEverySwitch) {
    world().LoadSceneNow("Basic", false);
    // Taken by index because Find skips inactive objects and would return null for Sleeper.
    engine::GameObject* sleeper = world().roots()[2];
    ASSERT_EQ(sleeper->name, "Sleeper");
    Frame();
    Log().clear();
    sleeper->SetActive(true);
    EXPECT_THAT(Log(), ElementsAre("Sleeper.Awake", "Sleeper.OnEnable"));
    Frame();
    sleeper->SetActive(false);
    sleeper->SetActive(true);
    Frame();
    EXPECT_THAT(Only("Awake"), ElementsAre("Sleeper.Awake"));
    // The log was cleared before the first switch on, so it holds both enables but only one Awake
    // and one Start.
    EXPECT_THAT(Only("OnEnable"), ElementsAre("Sleeper.OnEnable", "Sleeper.OnEnable"));
    EXPECT_THAT(Only("OnDisable"), ElementsAre("Sleeper.OnDisable"));
    EXPECT_THAT(Only("Start"), ElementsAre("Sleeper.Start"));
    EXPECT_THAT(Only("Update"), testing::Contains("Sleeper.Update"));
}

TEST_F(SceneLifecycle, DisabledComponentAwakesButStartsOnlyAfterItIsEnabled) {
    world().LoadSceneNow("Basic", false);
    // Only the component is disabled, not its object, so Find still returns it.
    SceneProbe* idle = ProbeOn(world().Find("Idle"));
    Frame();
    EXPECT_EQ(idle->updates, 0);
    Log().clear();
    idle->SetEnabled(true);
    EXPECT_THAT(Log(), ElementsAre("Idle.OnEnable"));
    Frame();
    EXPECT_THAT(Only("Start"), ElementsAre("Idle.Start"));
    EXPECT_EQ(idle->updates, 1);
}

TEST_F(SceneLifecycle, ParentSwitchOffDisablesTheWholeSubtreeAndFindSkipsIt) {
    world().LoadSceneNow("Basic", false);
    engine::GameObject* player = world().Find("Player");
    Log().clear();
    player->SetActive(false);
    EXPECT_THAT(Log(), ElementsAre("Player.OnDisable", "Body.OnDisable"));
    EXPECT_EQ(world().Find("Body"), nullptr);
    EXPECT_FALSE(player->transform()->Find("Render/Body")->gameObject()->activeInHierarchy());
    // Switching off a parent leaves the child's own flag on, so the child comes back when the
    // parent does.
    EXPECT_TRUE(player->transform()->Find("Render/Body")->gameObject()->activeSelf());
}

TEST_F(SceneLifecycle, ReparentingUnderAnInactiveObjectDisablesAndBackEnables) {
    engine::GameObject* off = world().CreateObject("Off");
    off->SetActive(false);
    engine::GameObject* mover = world().CreateObject("Mover");
    mover->AddComponent<SceneProbe>();
    // Moving under an inactive parent acts like being switched off; moving back enables the probe
    // again but does not repeat Awake.
    mover->transform()->SetParent(off->transform());
    mover->transform()->SetParent(nullptr);
    EXPECT_THAT(Log(), ElementsAre("Mover.Awake", "Mover.OnEnable", "Mover.OnDisable", "Mover.OnEnable"));
}

TEST_F(SceneLifecycle, DestroyDuringUpdateTakesEffectAtEndOfFrame) {
    engine::GameObject* victim = world().CreateObject("Victim");
    victim->AddComponent<SceneProbe>();
    engine::GameObject* killer = world().CreateObject("Killer");
    // The raw pointer is still valid when the hook runs, because the object is freed only by
    // EndFrame and there is just one update before that.
    killer->AddComponent<SceneProbe>()->onUpdate = [victim](SceneProbe&) { engine::World::Get().Destroy(victim); };
    engine::Ref<engine::GameObject> ref = victim;
    engine::Ref<SceneProbe> probeRef = victim->GetComponent<SceneProbe>();
    world().RunStarts();
    world().RunUpdate();
    EXPECT_TRUE(ref) << "still there until the end of the frame";
    EXPECT_TRUE(victim->destroyed());
    EXPECT_EQ(world().Find("Victim"), nullptr);
    Log().clear();
    world().RunLateUpdate();
    EXPECT_THAT(Log(), ElementsAre("Killer.LateUpdate")) << "a doomed object gets no more frame steps";
    Log().clear();
    world().EndFrame();
    // The hooks missing at the moment of Destroy are made up here, OnDisable before OnDestroy, and
    // only then do both references turn empty.
    EXPECT_THAT(Log(), ElementsAre("Victim.OnDisable", "Victim.OnDestroy"));
    EXPECT_FALSE(ref);
    EXPECT_FALSE(probeRef);
    EXPECT_EQ(world().roots().size(), 1u);
}

TEST_F(SceneLifecycle, ComponentDestroyingItselfMidUpdateDoesNotDisturbTheOthers) {
    engine::GameObject* o = world().CreateObject("O");
    auto* first = o->AddComponent<SceneProbe>();
    first->label = "a";
    // The component destroys itself while the world is walking the update list, so its removal
    // must not make the walk skip the next one.
    first->onUpdate = [](SceneProbe& self) { engine::World::Get().Destroy(&self); };
    auto* second = o->AddComponent<SceneProbe>();
    second->label = "b";
    // A component added mid-frame must not shift the walk either.
    second->onUpdate = [](SceneProbe& self) {
        // The count already includes the current call, so this adds exactly one component, in the
        // first frame. That component gets its first Update in the second frame.
        if (self.updates == 1) self.gameObject()->AddComponent<SceneProbe>()->label = "c";
    };
    Frame();
    EXPECT_THAT(Only("Update"), ElementsAre("O.a.Update", "O.b.Update"));
    EXPECT_THAT(Only("OnDestroy"), ElementsAre("O.a.OnDestroy"));
    // Left are b and c, since a was removed at the end of the frame.
    EXPECT_EQ(o->GetComponents<SceneProbe>().size(), 2u);
    Log().clear();
    Frame();
    EXPECT_THAT(Only("Update"), ElementsAre("O.b.Update", "O.c.Update"));
}

TEST_F(SceneLifecycle, DisablingSelfStopsUpdatesAndEnablingDoesNotStartTwice) {
    engine::GameObject* o = world().CreateObject("O");
    auto* p = o->AddComponent<SceneProbe>();
    // The hook runs on every update, so the probe switches itself off again after it is
    // re-enabled. That is why OnDisable is expected twice, but Start once.
    p->onUpdate = [](SceneProbe& self) { self.SetEnabled(false); };
    Frame();
    Frame();
    EXPECT_EQ(p->updates, 1);
    p->SetEnabled(true);
    Frame();
    EXPECT_THAT(Only("Start"), ElementsAre("O.Start"));
    EXPECT_THAT(Only("OnDisable"), ElementsAre("O.OnDisable", "O.OnDisable"));
}

TEST_F(SceneLifecycle, DestroyHooksThatDestroyMoreAreFlushedInTheSameFrame) {
    engine::GameObject* a = world().CreateObject("A");
    engine::GameObject* b = world().CreateObject("B");
    b->AddComponent<SceneProbe>();
    // B is destroyed while EndFrame is already handling A, so EndFrame has to go on until no newly
    // marked objects are left.
    a->AddComponent<SceneProbe>()->onDestroy = [b](SceneProbe&) { engine::World::Get().Destroy(b); };
    world().Destroy(a);
    world().EndFrame();
    EXPECT_THAT(Only("OnDestroy"), ElementsAre("A.OnDestroy", "B.OnDestroy"));
    EXPECT_TRUE(world().roots().empty());
}

TEST_F(SceneLifecycle, ObjectThatNeverWokeIsDestroyedWithoutHooks) {
    engine::GameObject* o = world().CreateObject("Never");
    // Must come before AddComponent: on an active object the probe would wake at once, and the
    // destroy hooks would then be due.
    o->SetActive(false);
    o->AddComponent<SceneProbe>();
    world().Destroy(o);
    world().EndFrame();
    EXPECT_THAT(Log(), IsEmpty());
}

TEST_F(SceneLifecycle, DestroyingAChildTakesItsSubtreeAndLeavesTheParent) {
    world().LoadSceneNow("Basic", false);
    engine::GameObject* player = world().Find("Player");
    engine::Ref<engine::GameObject> body = world().Find("Player/Render/Body");
    world().Destroy(player->transform()->Find("Render")->gameObject());
    world().EndFrame();
    EXPECT_FALSE(body);
    EXPECT_EQ(player->transform()->childCount(), 0);
    EXPECT_EQ(world().Find("Player"), player);
}

TEST_F(SceneLifecycle, SceneLoadAfterTheFrameUnloadsOldObjectsBeforeCreatingNewOnes) {
    world().LoadSceneNow("Basic", false);
    engine::GameObject* keeper = world().CreateObject("Keeper");
    keeper->AddComponent<SceneProbe>();
    keeper->DontDestroyOnLoad();
    std::vector<std::string> loaded;
    // Set after Basic was loaded, so the only name it can receive is that of the next scene.
    world().SetSceneLoadedListener([&](const std::string& name) { loaded.push_back(name); });
    Frame();
    Log().clear();
    // This only asks for the change; the old scene still gets its update below, and EndFrame does
    // the switch.
    world().LoadScene("Second");
    EXPECT_EQ(world().sceneName(), "Basic") << "nothing changes until the end of the frame";
    world().RunUpdate();
    EXPECT_THAT(Only("Update"), testing::Contains("Player.Update"));
    Log().clear();
    world().EndFrame();
    std::vector<std::string>& log = Log();
    // Gives the position of the first matching entry, or the log's size if there is none, so a
    // missing event on the left side of EXPECT_LT makes the check fail.
    auto at = [&](const std::string& e) { return std::find(log.begin(), log.end(), e) - log.begin(); };
    EXPECT_LT(at("Player.OnDisable"), at("Player.OnDestroy"));
    EXPECT_LT(at("Manager.early.OnDestroy"), at("Next.Awake")) << "listeners go before new ones register";
    EXPECT_LT(at("Idle.OnDestroy"), at("Next.Awake"));
    EXPECT_THAT(Only("OnDestroy"), testing::Not(testing::Contains("Keeper.OnDestroy")));
    EXPECT_THAT(Only("OnDestroy"), testing::Not(testing::Contains("Sleeper.OnDestroy"))) << "it never woke";
    EXPECT_EQ(world().sceneName(), "Second");
    EXPECT_THAT(loaded, ElementsAre("Second"));
    EXPECT_EQ(world().Find("Keeper"), keeper);
    EXPECT_EQ(world().Find("Player"), nullptr);
    Log().clear();
    Frame();
    EXPECT_THAT(Only("Start"), ElementsAre("Next.Start")) << "survivors are not started again";
}

TEST_F(SceneLifecycle, DontDestroyOnLoadMovesAChildToTheRoot) {
    engine::GameObject* parent = world().CreateObject("Parent");
    engine::GameObject* child = world().CreateObject("Child", parent);
    parent->transform()->SetLocalPosition({3, 4});
    // The child is detached from its parent but keeps its world position, so its local position
    // changes from (0, 0) to (3, 4). Parent is not protected by this and goes with the scene
    // change.
    child->DontDestroyOnLoad();
    EXPECT_EQ(child->transform()->parent(), nullptr);
    EXPECT_EQ(child->transform()->position(), engine::Vec2(3, 4));
    world().LoadSceneNow("Second", false);
    EXPECT_EQ(world().Find("Child"), child);
    EXPECT_EQ(world().Find("Parent"), nullptr);
}

TEST_F(SceneLifecycle, ExecutionOrderTiesAreBrokenByCreationOrder) {
    engine::GameObject* o = world().CreateObject("O");
    // While the object is off, adding a component wakes nothing. All four then wake together in
    // one sorted pass, instead of each waking as it is added.
    o->SetActive(false);
    o->AddComponent<SceneProbe>()->label = "late1";
    o->AddComponent<SceneEarlyProbe>()->label = "early1";
    o->AddComponent<SceneProbe>()->label = "late2";
    o->AddComponent<SceneEarlyProbe>()->label = "early2";
    o->SetActive(true);
    EXPECT_THAT(Only("Awake"), ElementsAre("O.early1.Awake", "O.early2.Awake", "O.late1.Awake", "O.late2.Awake"));
    Frame();
    EXPECT_THAT(Only("Update"), ElementsAre("O.early1.Update", "O.early2.Update", "O.late1.Update", "O.late2.Update"));
}

TEST_F(SceneLifecycle, AtTimeScaleZeroFramesRunWithZeroTimeAndFixedStepsStop) {
    auto* probe = world().CreateObject("Clock")->AddComponent<FrameTimeProbe>();
    engine::Time::SetFixedDeltaTime(0.02f);
    // The fixture does not reset the loop's clock, so the test does it before its first step and
    // again at its end.
    engine::FrameLoop::ResetClock();
    engine::FrameLoop::Step(0.05f);
    // 0.05 seconds hold two whole steps of 0.02, and the remaining 0.01 is too short for a third.
    EXPECT_THAT(probe->fixedSteps, ElementsAre(0.02f, 0.02f)) << "fixed steps see the fixed step as frame time";
    EXPECT_THAT(probe->updates, ElementsAre(0.05f));
    engine::Time::SetTimeScale(0);
    engine::FrameLoop::Step(0.05f);
    engine::FrameLoop::Step(0.05f);
    EXPECT_EQ(probe->fixedSteps.size(), 2u);
    // With a time scale of zero Update still runs once per step and sees 0, while no time builds
    // up for fixed steps.
    EXPECT_THAT(probe->updates, ElementsAre(0.05f, 0.0f, 0.0f));
    engine::FrameLoop::ResetClock();
}

TEST_F(SceneLifecycle, ResetRunsDestroyHooksAndEmptiesTheWorld) {
    world().LoadSceneNow("Basic", false);
    engine::Ref<engine::GameObject> player = world().Find("Player");
    engine::World::Reset();
    EXPECT_FALSE(player);
    EXPECT_TRUE(world().roots().empty());
    EXPECT_EQ(world().objectCount(), 0u);
    // The log is read before TearDown, which clears it; Reset itself must have run the destroy
    // hooks without waiting for a frame to end.
    EXPECT_THAT(Only("OnDestroy"), testing::Contains("Player.OnDestroy"));
}

}  // namespace
}  // namespace scenetest
