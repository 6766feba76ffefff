/*
 * Tests the figure's controller: walking, umbrella poses, exposure to the rain, level sections,
 * sliding on ice, freezing, state events and the sitting animation. Input goes in through the
 * engine's simulated keys and pads, or state is written straight into the components, and then
 * frames are stepped. The meter is disabled by the fixture, so the freezing values set here stay
 * as the test wrote them. Results are read from the controller, its animator and the objects of
 * its prefab.
 */
#include <any>

#include "engine/animation/AnimatorSystem.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "game/core/DEF.h"
#include "game/core/EventCenter.h"
#include "game/flow/CollectWaterManager.h"
#include "game/input/InputManager.h"
#include "game/player/PlayerCollision.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerStateManager.h"
#include "game/player/Umbrella.h"
#include "tests/game/PlayerTestScene.h"

using PlayerControllerTest = PlayerTestScene;

TEST_F(PlayerControllerTest, StandsStillWithoutInputAndWalksLeftMirroredOnTheNextPhysicsStep) {
    Step();
    EXPECT_EQ(player->move.x, 0);
    EXPECT_FALSE(player->PlayerAnimator()->GetBool(DEF::Walk));
    engine::Input::SetKey("A", true);
    Step();
    // A negative x scale mirrors the figure to face left. This and the walk flag change in the
    // frame that reads the key, while the velocity is only checked a step later.
    EXPECT_LT(figure->transform()->localScale().x, 0);
    EXPECT_LT(player->Flip(), 0);
    EXPECT_TRUE(player->PlayerAnimator()->GetBool(DEF::Walk));
    Step();
    EXPECT_FLOAT_EQ(player->rigidbody()->velocity.x, -player->Speed());
}

TEST_F(PlayerControllerTest, TheFigureWaitsForTheLevelToHandOverControl) {
    // The fixture has already handed control over, so it is taken back here to test the wait.
    player->gameControlStart = false;
    engine::Input::SetKey("A", true);
    Step();
    Step();
    EXPECT_EQ(player->move.x, 0);
    EXPECT_FLOAT_EQ(player->rigidbody()->velocity.x, 0);
    // The key is still held, so the figure must start walking without a new key press once the
    // event arrives.
    EventCenter::Instance().EventTrigger(DEF::Event_GameControlStart);
    Step();
    Step();
    EXPECT_FLOAT_EQ(player->rigidbody()->velocity.x, -player->Speed());
}

TEST_F(PlayerControllerTest, LoweredPoseReturnsToUpInTheFrameItsKeyIsReleased) {
    engine::Input::SetKey("S", true);
    Step();
    EXPECT_EQ(player->umbrellaState(), UmbrellaState::Forward);
    // The animator knows the pose by number, and its transitions expect 2 for Forward.
    EXPECT_EQ(player->PlayerAnimator()->GetInteger(DEF::UmbrellaState), 2);
    engine::Input::SetKey("S", false);
    Step();
    EXPECT_EQ(player->umbrellaState(), UmbrellaState::Up);
}

TEST_F(PlayerControllerTest, FrozenSolidKeepsThePoseWhateverTheInput) {
    // Only the flag is set, without calling Freezing, so it is the meter's state that must block
    // the pose change.
    meter->freezingState = FreezingState::Freezing;
    engine::Input::SetKey("S", true);
    Step();
    EXPECT_EQ(player->umbrellaState(), UmbrellaState::Up);
}

TEST_F(PlayerControllerTest, InTheShopPoseAndRoofStayAsTheyWere) {
    states->state = PlayerState::InShop;
    engine::Input::SetKey("S", true);
    Step();
    EXPECT_EQ(player->umbrellaState(), UmbrellaState::Up);
}

// One row of the exposure table: the name is printed on failure, the fields up to the state are
// written into the components, and the last one is the expected answer.
struct ExposureCase {
    const char* name;
    UmbrellaState pose;
    float durability;
    bool inRoof;
    bool inDoor;
    PlayerState state;
    bool exposed;
};

TEST_F(PlayerControllerTest, ExposureFollowsPoseRoofShelterAndUmbrella) {
    // A roof shelters in any pose, and so does being indoors, except on a bench, where the indoor
    // flag does not count. Without such shelter only an umbrella that is held up and has some
    // durability left keeps the figure dry; 0.01 is enough, 0 is not.
    const ExposureCase cases[] = {
        {"up, intact, open street", UmbrellaState::Up, 5, false, false, PlayerState::Normal, false},
        {"up, broken, open street", UmbrellaState::Up, 0, false, false, PlayerState::Normal, true},
        {"up, a little left, open street", UmbrellaState::Up, 0.01f, false, false, PlayerState::Normal, false},
        {"up, broken, under a roof", UmbrellaState::Up, 0, true, false, PlayerState::Normal, false},
        {"up, broken, indoors", UmbrellaState::Up, 0, false, true, PlayerState::Normal, false},
        {"forward, open street", UmbrellaState::Forward, 5, false, false, PlayerState::Normal, true},
        {"sideways, under a roof", UmbrellaState::Left, 5, true, false, PlayerState::Normal, false},
        {"twirl, indoors", UmbrellaState::Rotate, 5, false, true, PlayerState::InDryingBox, false},
        {"forward on a bench, no roof", UmbrellaState::Forward, 5, false, true, PlayerState::OnBench, true},
        {"up on a bench, intact", UmbrellaState::Up, 5, false, true, PlayerState::OnBench, false},
        {"up on a bench, broken", UmbrellaState::Up, 0, false, true, PlayerState::OnBench, true},
    };
    for (const ExposureCase& c : cases) {
        player->mUmbrellaState = c.pose;
        umbrella->currentDurability = c.durability;
        player->inRoof = c.inRoof;
        collision->inDoor = c.inDoor;
        states->state = c.state;
        // The method is called before the field is read, because the call is what brings the field
        // up to date with the new row.
        EXPECT_EQ(player->InPonding(), c.exposed) << c.name;
        EXPECT_EQ(player->inPonding, c.exposed) << c.name;
    }
}

TEST_F(PlayerControllerTest, SectionIsPart0BeforeAfterAndExactlyOnAMarker) {
    // The fixture's markers stand at 10, 20, 30 and 40. A section lies strictly between two of
    // them: 10.01 is in Part1 and 39.9 in Part3, while 10, 20 and 40 themselves give Part0, as
    // does anything before the first or past the last.
    const std::pair<float, AreaPart> cases[] = {{5, AreaPart::Part0},  {10, AreaPart::Part0}, {10.01f, AreaPart::Part1},
                                                {20, AreaPart::Part0}, {25, AreaPart::Part2}, {39.9f, AreaPart::Part3},
                                                {40, AreaPart::Part0}, {45, AreaPart::Part0}};
    for (const auto& [x, part] : cases) {
        figure->transform()->SetPosition({x, 0});
        EXPECT_EQ(player->AreaPart(), part) << "x = " << x;
    }
}

TEST_F(PlayerControllerTest, OnIceWhileColdKeepsSlidingTheWayItFacesUntilItLeaves) {
    // Any cold in the meter makes the ice take over the movement; the next test leaves the value
    // alone and gets the skating animation only.
    meter->curFreezingValue = 0.5f;
    player->OnEnterIce(nullptr);
    EXPECT_TRUE(player->fixedSpeed);
    EXPECT_TRUE(player->PlayerAnimator()->GetBool(DEF::Skate));
    engine::Input::SetKey("A", true);
    Step();
    // The left key is held, yet the figure keeps moving right, the way it faced when it came onto
    // the ice. Neither direction nor mirroring may follow the input while the speed is fixed.
    EXPECT_EQ(player->move.x, 1);
    EXPECT_GT(figure->transform()->localScale().x, 0);
    engine::Input::SetKey("A", false);
    Step();
    // Letting go of the key must not stop the slide either.
    EXPECT_EQ(player->move.x, 1);
    player->SetSpeedByParam(0.6f);
    EXPECT_FLOAT_EQ(player->Speed(), 3);
    player->OnExitIce();
    Step();
    // No key is down any more, so leaving the ice brings the figure to a halt.
    EXPECT_EQ(player->move.x, 0);
    EXPECT_FALSE(player->PlayerAnimator()->GetBool(DEF::Skate));
}

TEST_F(PlayerControllerTest, IceWhileWarmOnlySkates) {
    player->OnEnterIce(nullptr);
    EXPECT_FALSE(player->fixedSpeed);
    EXPECT_TRUE(player->PlayerAnimator()->GetBool(DEF::Skate));
    Step();
    EXPECT_EQ(player->move.x, 0);
}

TEST_F(PlayerControllerTest, ThirdCrackFreesTheFigure) {
    player->Freezing();
    EXPECT_TRUE(player->iceRenderer->activeSelf());
    EXPECT_TRUE(player->freezingTip->activeSelf());
    // Cracks are numbered from 0, so index 2 is the third and last. It clears the images of the
    // earlier cracks together with the ice and the hint.
    player->BreakFreezing(0);
    player->BreakFreezing(1);
    EXPECT_TRUE(player->freezingBreakImages[1]->activeSelf());
    player->BreakFreezing(2);
    EXPECT_FALSE(player->freezingBreakImages[0]->activeSelf());
    EXPECT_FALSE(player->freezingBreakImages[1]->activeSelf());
    EXPECT_FALSE(player->iceRenderer->activeSelf());
    EXPECT_FALSE(player->freezingTip->activeSelf());
}

TEST_F(PlayerControllerTest, NormalStateWhilePausedRestoresTheTimeScale) {
    engine::Time::SetTimeScale(0);
    // The event carries its state inside a std::any, so the listener has to cast it back to
    // PlayerState.
    EventCenter::Instance().EventTrigger<std::any>(DEF::Event_PlayerState, std::any(PlayerState::Normal));
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EventCenter::Instance().EventTrigger<std::any>(DEF::Event_PlayerState, std::any(PlayerState::OnBench));
    EXPECT_EQ(states->state, PlayerState::OnBench);
    // The cast needs the exact type: an int of 3 is not turned into a PlayerState. The exception
    // passes through the trigger to the caller, and the state keeps its last good value.
    EXPECT_THROW(EventCenter::Instance().EventTrigger<std::any>(DEF::Event_PlayerState, std::any(3)),
                 std::bad_any_cast);
    EXPECT_EQ(states->state, PlayerState::OnBench);
}

TEST_F(PlayerControllerTest, SeatedTheFigureKeepsItsEyesAndUmbrellaAndStandsUpWhole) {
    // Each game frame is followed by an animator update of the same 1/60 s, so the clips that show
    // and hide the body parts advance along with the game.
    const auto frames = [this](int n) {
        for (int i = 0; i < n; ++i) {
            Step();
            engine::AnimatorSystem::UpdateAll(1.0f / 60, 1.0f / 60);
        }
    };
    // Asks for activity in the hierarchy, so a part also counts as hidden when one of its parents
    // is. The path starts at the figure and must name an existing object, as the result of Find is
    // used directly.
    const auto shown = [this](const char* path) {
        return figure->transform()->Find(path)->gameObject()->activeInHierarchy();
    };
    player->PlayerAnimator()->SetBool(DEF::Sit, true);
    frames(3);
    EXPECT_TRUE(shown("Render/Paper_Body_SitDown"));
    EXPECT_TRUE(shown("Render/Paper_Body/Eyes"));
    EXPECT_TRUE(umbrella->gameObject()->activeInHierarchy());
    EXPECT_FALSE(shown("Render/Paper_Body/Legs"));
    EXPECT_FALSE(shown("Render/Paper_Body/Wet"));
    // The body is made transparent instead of being switched off, because the eyes are its
    // children and would vanish with it.
    EXPECT_EQ(player->bodySpriteRenderer->color.a, 0);

    player->PlayerAnimator()->SetBool(DEF::Sit, false);
    // Thirty frames give the figure half a second to stand up before its parts are checked.
    frames(30);
    EXPECT_FALSE(shown("Render/Paper_Body_SitDown"));
    EXPECT_TRUE(shown("Render/Paper_Body/Legs"));
    EXPECT_TRUE(shown("Render/Paper_Body/Wet"));
    EXPECT_EQ(player->bodySpriteRenderer->color.a, 1);
}

TEST_F(PlayerControllerTest, BreakFreeHintShowsTheButtonOfTheControllerInUse) {
    engine::Input::ConnectGamepad(1, engine::GamepadFamily::Xbox, "xbox");
    // Connecting the pad is followed by a press and a frame, so that the input manager takes it as
    // the controller in use before Freezing chooses the hint's picture.
    engine::Input::SetGamepadButton(1, "a", true);
    Step();
    ASSERT_EQ(InputManager::Instance()->ControllerType(), ControllerType::XBOX);
    player->Freezing();
    EXPECT_EQ(player->freezingTip->GetComponent<engine::SpriteRenderer>()->sprite,
              "Images/Player/Player_BreakHint_Xbox");
}
