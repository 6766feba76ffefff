/*
 * Drives the input manager through the engine's key and pad state and checks what it answers about
 * walking, umbrella poses, interaction, UI directions and the kind of controller. A test builds a
 * level, sets keys or pad values, and advances the scene with Step before it queries the manager.
 * The scene objects used here come from the base fixture. Keys stay down until they are released
 * explicitly, so tests that need a second press release the key and step in between.
 */
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "game/core/DEF.h"
#include "game/input/InputManager.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerStateManager.h"
#include "tests/game/WaterTestScene.h"

namespace {

class InputManagerTest : public WaterTestScene {
protected:
    // The keys are set before one shared Step, so they go down in the same frame. That is what
    // lets the pose cases check which of two keys wins.
    void Hold(const std::vector<std::string>& keys) {
        for (const std::string& k : keys) engine::Input::SetKey(k, true);
        Step();
    }
    void ReleaseAll(const std::vector<std::string>& keys) {
        for (const std::string& k : keys) engine::Input::SetKey(k, false);
        Step();
    }
    // Takes the negative of the magnitude, so a second call keeps the figure facing left: an x
    // scale of 1 becomes -1, and -1 stays -1.
    void FaceLeft() {
        engine::Vec2 s = figure->transform()->localScale();
        figure->transform()->SetLocalScale({-std::abs(s.x), s.y});
    }
};

// Each key is released before the next source is tried, so an answer can come from one source
// only. The check for 0 in between shows that the -1 afterwards is the stick's and not left over
// from the Left key.
TEST_F(InputManagerTest, MoveMergesKeyboardAndGamepad) {
    Build(1);
    Hold({"D"});
    EXPECT_EQ(input->Move(), 1);
    ReleaseAll({"D"});
    Hold({"Left"});
    EXPECT_EQ(input->Move(), -1);
    ReleaseAll({"Left"});
    EXPECT_EQ(input->Move(), 0);
    engine::Input::ConnectGamepad(1, engine::GamepadFamily::Xbox, "pad");
    engine::Input::SetGamepadAxis(1, "leftx", -1);
    Step();
    EXPECT_EQ(input->Move(), -1);
}

// One row of the pose table: the level, the keys held together, the facing, and the pose expected
// from them.
struct PoseCase {
    int level;
    std::vector<std::string> keys;
    bool facingLeft;
    UmbrellaState pose;
};

TEST_F(InputManagerTest, DesktopPoseFollowsKeysLevelAndFacing) {
    // In level 1 Q, E and T all leave the umbrella Up. In level 2 Q and E give the sides, swapped
    // when the figure faces left: Q is Left facing right, but Right facing left. S wins over T and
    // Q in level 2, while T wins over S in level 3.
    const std::vector<PoseCase> cases = {
        {1, {"S"}, false, UmbrellaState::Forward},      {1, {"Q"}, false, UmbrellaState::Up},
        {1, {"E"}, false, UmbrellaState::Up},           {1, {"T"}, false, UmbrellaState::Up},
        {2, {"Q"}, false, UmbrellaState::Left},         {2, {"E"}, false, UmbrellaState::Right},
        {2, {"Q"}, true, UmbrellaState::Right},         {2, {"E"}, true, UmbrellaState::Left},
        {2, {"T"}, false, UmbrellaState::Up},           {2, {"T", "S"}, false, UmbrellaState::Forward},
        {2, {"S", "Q"}, false, UmbrellaState::Forward}, {3, {"T", "S"}, false, UmbrellaState::Rotate},
        {1, {"W"}, false, UmbrellaState::Up},
    };
    for (const PoseCase& c : cases) {
        Build(c.level);
        if (c.facingLeft) FaceLeft();
        Hold(c.keys);
        UmbrellaStruct pose = input->GetKeyDown_UmbrellaState();
        std::string what = "level " + std::to_string(c.level) + " " + c.keys[0];
        EXPECT_EQ(pose.state, c.pose) << what;
        // Comparing the two conditions checks both directions: Up must carry no action, and any
        // other pose must carry one.
        EXPECT_EQ(pose.inputAction == nullptr, c.pose == UmbrellaState::Up) << what;
    }
}

TEST_F(InputManagerTest, PoseAnswerCarriesTheActionSoTheReleaseIsNoticed) {
    Build(2);
    StartControl();
    Hold({"S"});
    UmbrellaStruct pose = input->GetKeyDown_UmbrellaState();
    // The answer must hold the manager's own action, because the caller watches that action to
    // learn of the release. Once S is up and a step has run, it reads as not pressed and the
    // player returns to Up.
    ASSERT_EQ(pose.inputAction, input->umbrellaDownAction);
    EXPECT_EQ(player->umbrellaState(), UmbrellaState::Forward);
    ReleaseAll({"S"});
    EXPECT_FALSE(pose.inputAction->IsPressed());
    EXPECT_EQ(player->umbrellaState(), UmbrellaState::Up);
}

TEST_F(InputManagerTest, TakenControlBlocksWalkingAndPosesButKeepsInteractiveWhenAsked) {
    Build(2);
    // The first argument takes control away, the second leaves Interactive available. D and S are
    // held along with F to show that walking and posing are blocked at the same time.
    input->SetControl(false, true);
    Hold({"D", "S", "F"});
    EXPECT_EQ(input->Move(), 0);
    EXPECT_EQ(input->GetKeyDown_UmbrellaState().state, UmbrellaState::Up);
    EXPECT_TRUE(input->GetKeyDown_Interactive(true));
    EXPECT_TRUE(input->GetKeyDown_Interactive(true)) << "a key press is seen by every query of its frame";

    // F has to go up first, as a key still held would not count as a new press in the next Hold.
    ReleaseAll({"F"});
    input->SetControl(false, false);
    Hold({"F"});
    // With both flags off, passing true gets the press refused and passing false lets it through,
    // within the same frame.
    EXPECT_FALSE(input->GetKeyDown_Interactive(true));
    EXPECT_TRUE(input->GetKeyDown_Interactive(false));
    EXPECT_FALSE(input->GetEscDown(true));
}

TEST_F(InputManagerTest, SeatedTwirlWorksWithoutControlOnlyInLevelThree) {
    for (int level : {2, 3}) {
        Build(level);
        input->SetControl(false, true);
        // Control is already taken at this point, so the bench state is what lets T through. It
        // does so in level 3, giving Rotate; level 2 stays Up.
        states->state = PlayerState::OnBench;
        Hold({"T"});
        UmbrellaState expected = level == 3 ? UmbrellaState::Rotate : UmbrellaState::Up;
        EXPECT_EQ(input->GetKeyDown_UmbrellaState().state, expected) << level;
    }
}

TEST_F(InputManagerTest, TouchInteractiveIsSeenByTheFirstQueryOnly) {
    Build(1);
    Step();
    // Unlike a key press, a touch press is used up by the query that reads it. A refused query
    // uses it up as well, so the later query that ignores control finds nothing.
    input->OnMobileInteractiveButtonClick();
    EXPECT_TRUE(input->GetKeyDown_Interactive(true));
    EXPECT_FALSE(input->GetKeyDown_Interactive(true));

    input->SetControl(false, false);
    input->OnMobileInteractiveButtonClick();
    EXPECT_FALSE(input->GetKeyDown_Interactive(true));
    EXPECT_FALSE(input->GetKeyDown_Interactive(false)) << "the refused query used the press up";
}

TEST_F(InputManagerTest, ControllerTypeChangeIsBroadcastOncePerChange) {
    Build(1);
    // Count returns a reference, so this number keeps following the event and needs no second
    // lookup after each step.
    int& changes = Count(DEF::Event_OnControllerTypeChange);
    engine::Input::ConnectGamepad(1, engine::GamepadFamily::PlayStation, "pad");
    engine::Input::SetGamepadButton(1, "a", true);
    engine::Input::SetKey("D", true);
    Step();
    EXPECT_EQ(input->ControllerType(), ControllerType::PlayStation) << "a pad wins over keys in one frame";
    EXPECT_EQ(changes, 1);
    engine::Input::SetGamepadButton(1, "a", false);
    Step();
    // Button b is a fresh press from the same pad, so the kind is determined again but stays
    // PlayStation, and no event follows.
    engine::Input::SetGamepadButton(1, "b", true);
    Step();
    EXPECT_EQ(changes, 1) << "the same kind again is no change";
    engine::Input::SetKey("D", false);
    Step();
    // A fresh key press with no pad button down moves the kind to Null, the value used for the
    // keyboard. That is the second change.
    engine::Input::SetKey("A", true);
    Step();
    EXPECT_EQ(input->ControllerType(), ControllerType::Null);
    EXPECT_EQ(changes, 2);
}

TEST_F(InputManagerTest, UnknownPadFamilyLeavesTheKindAlone) {
    Build(1);
    engine::Input::ConnectGamepad(1, engine::GamepadFamily::Xbox, "xbox");
    engine::Input::SetGamepadButton(1, "a", true);
    Step();
    ASSERT_EQ(input->ControllerType(), ControllerType::XBOX);
    // The second pad is of a family with no kind of its own, so its press must not replace the
    // XBOX set by the first pad.
    engine::Input::ConnectGamepad(2, engine::GamepadFamily::Other, "other");
    engine::Input::SetGamepadButton(2, "x", true);
    Step();
    EXPECT_EQ(input->ControllerType(), ControllerType::XBOX);
}

TEST_F(InputManagerTest, UIDirectionsAnswerOnlyTheirOwnAction) {
    Build(1);
    Hold({"Up"});
    EXPECT_TRUE(input->GetUIDirectionDown(UIInputDirection::Up));
    EXPECT_FALSE(input->GetUIDirectionDown(UIInputDirection::Down));
    // A value cast from 0 must answer false even while a direction key is going down.
    EXPECT_FALSE(input->GetUIDirectionDown(static_cast<UIInputDirection>(0)));
    Step();
    EXPECT_FALSE(input->GetUIDirectionDown(UIInputDirection::Up)) << "held, not pressed again";
}

}  // namespace
