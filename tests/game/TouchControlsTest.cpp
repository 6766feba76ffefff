/*
 * Feeds made-up pointer events to the two on-screen sticks and the rotate button, then checks what
 * InputManager reports as walking direction and umbrella pose. BuildTouch puts the controls on a
 * canvas over the water test scene in touch mode, and may be called again within a test to change
 * level. Handlers are called directly except in the test that goes through EventSystem, which also
 * covers finding the stick under the finger. The last tests compare desktop with touch and check
 * the letterbox arithmetic, which needs no scene.
 */
#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/input/InputManager.h"
#include "game/input/mobile/Button_Rotate.h"
#include "game/input/mobile/FixedAspectRatio.h"
#include "game/input/mobile/PlatformControl.h"
#include "game/input/mobile/PlatformManager.h"
#include "game/input/mobile/VirtualJoystick_Move.h"
#include "game/input/mobile/VirtualJoystick_Umbrella.h"
#include "game/player/PlayerController.h"
#include "tests/game/WaterTestScene.h"

namespace {

using engine::Vec2;
using engine::ui::PointerEventData;

// Joysticks centred at these screen points on a 1920x1080 canvas (scale 1).
constexpr Vec2 kMoveCentre{400, 800};
constexpr Vec2 kUmbrellaCentre{1500, 800};

class TouchControlsTest : public WaterTestScene {
protected:
    // Build comes first because it replaces the world that the canvas and controls are created in,
    // so pointers from an earlier call are stale until reassigned here. Layout runs before the
    // first frame, so that the rects have places when the components first run, and again after it
    // to take in whatever that frame changed.
    void BuildTouch(int level) {
        Build(level, true);
        canvas = engine::World::Get().CreateObject("Canvas");
        canvas->AddComponent<engine::ui::RectTransform>();
        auto* c = canvas->AddComponent<engine::ui::Canvas>();
        moveStick = Stick<VirtualJoystick_Move>("Joystick_Move", kMoveCentre);
        umbrellaStick = Stick<VirtualJoystick_Umbrella>("Joystick_Umbrella", kUmbrellaCentre);
        rotate = engine::World::Get().CreateObject("Button_Rotate", canvas)->AddComponent<Button_Rotate>();
        c->Layout(1920, 1080);
        Step();
        c->Layout(1920, 1080);
    }
    template <class T>
    T* Stick(const char* name, Vec2 screen) {
        engine::GameObject* o = engine::World::Get().CreateObject(name, canvas);
        auto* rect = o->AddComponent<engine::ui::RectTransform>();
        // Turns a screen point, with y down from the top left, into an offset from the canvas
        // centre with y up: {400, 800} becomes {-560, -260}.
        rect->anchoredPosition = {screen.x - 960, 540 - screen.y};
        o->AddComponent<engine::ui::Image>();
        // Handle() takes the stick's first child, so nothing else may be parented to the stick
        // before this.
        engine::GameObject* handle = engine::World::Get().CreateObject("Handle", o);
        handle->AddComponent<engine::ui::RectTransform>();
        return o->AddComponent<T>();
    }
    // Fills in just the finger and its position; everything else in the event keeps its default.
    static PointerEventData At(int id, Vec2 screen) {
        PointerEventData e;
        e.pointerId = id;
        e.position = screen;
        return e;
    }
    // Needs BuildTouch to have run: it follows moveStick and takes the front of its child list,
    // which must not be empty.
    engine::ui::RectTransform* Handle() {
        return moveStick->transform()->children().front()->gameObject()->GetComponent<engine::ui::RectTransform>();
    }

    engine::GameObject* canvas = nullptr;
    VirtualJoystick_Move* moveStick = nullptr;
    VirtualJoystick_Umbrella* umbrellaStick = nullptr;
    Button_Rotate* rotate = nullptr;
};

// The stick's radius is 100 pixels, so an offset of 71 reads 0.71. The walking threshold is
// exclusive: 70 gives 0.7 and no step, 71 walks.
TEST_F(TouchControlsTest, WalkingStickClampsAtItsRadiusAndWalksOnlyBeyondSeventyPercent) {
    BuildTouch(1);
    struct Case {
        float dx;
        float x;
        int move;
    };
    for (Case c : {Case{70, 0.7f, 0}, Case{71, 0.71f, 1}, Case{-100, -1, -1}, Case{-250, -1, -1}, Case{20, 0.2f, 0}}) {
        moveStick->OnPointerDown(At(3, kMoveCentre + Vec2{c.dx, 0}));
        EXPECT_NEAR(moveStick->InputVector().x, c.x, 1e-5) << c.dx;
        EXPECT_EQ(moveStick->InputVector().y, 0);
        EXPECT_EQ(input->Move(), c.move) << c.dx;
        // Letting go between cases frees the stick; otherwise the next press would meet one that
        // is still held.
        moveStick->OnPointerUp(At(3, kMoveCentre));
    }
    // Sideways travel is clamped by itself and the vertical part dropped. Clamping the length of
    // {250, 40} instead would leave x near 98.7, outside the tolerance.
    moveStick->OnPointerDown(At(3, kMoveCentre + Vec2{250, 40}));
    EXPECT_NEAR(Handle()->anchoredPosition.x, 100, 1e-4) << "the handle stops at the rim";
    EXPECT_EQ(Handle()->anchoredPosition.y, 0);
}

TEST_F(TouchControlsTest, SecondFingerOnAHeldStickIsIgnored) {
    BuildTouch(1);
    moveStick->OnPointerDown(At(1, kMoveCentre + Vec2{90, 0}));
    moveStick->OnPointerDown(At(2, kMoveCentre + Vec2{-90, 0}));
    // The press and the drag of finger 2 are separate ways in, so both are tried. If either were
    // accepted, the stick would read -0.9 instead of 0.9.
    moveStick->OnDrag(At(2, kMoveCentre + Vec2{-90, 0}));
    EXPECT_NEAR(moveStick->InputVector().x, 0.9f, 1e-5);
    moveStick->OnPointerUp(At(2, kMoveCentre));
    EXPECT_TRUE(moveStick->isDragging) << "lifting the other finger keeps the stick held";
    EXPECT_EQ(moveStick->pointerId, 1);
    moveStick->OnPointerUp(At(1, kMoveCentre));
    EXPECT_FALSE(moveStick->isDragging);
    EXPECT_EQ(moveStick->InputVector().x, 0);
    EXPECT_EQ(Handle()->anchoredPosition, moveStick->handleStartPos);
}

// Both sticks are held by different fingers when control is taken, so the reset has to work
// without any pointer-up. The second press then shows that the walking stick also refuses new
// input, not merely that it was cleared once.
TEST_F(TouchControlsTest, TakingControlResetsBothSticksAndFreezesTheWalkingOne) {
    BuildTouch(2);
    moveStick->OnPointerDown(At(1, kMoveCentre + Vec2{90, 0}));
    umbrellaStick->OnPointerDown(At(2, kUmbrellaCentre + Vec2{0, 90}));
    input->SetControl(false, true);
    EXPECT_FALSE(moveStick->isDragging);
    EXPECT_EQ(moveStick->InputVector().x, 0);
    EXPECT_FALSE(umbrellaStick->isDragging);
    EXPECT_EQ(umbrellaStick->InputVector(), Vec2{});

    moveStick->OnPointerDown(At(1, kMoveCentre + Vec2{90, 0}));
    EXPECT_EQ(moveStick->InputVector().x, 0) << "no drag while control is away";
}

// No pointer event is sent between freezing and unfreezing. Move() returning to 1 therefore shows
// that freezing masks the stick's value and leaves the hold itself in place.
TEST_F(TouchControlsTest, FrozenFigureDoesNotWalkWithTheStickHeld) {
    BuildTouch(3);
    moveStick->OnPointerDown(At(1, kMoveCentre + Vec2{90, 0}));
    ASSERT_EQ(input->Move(), 1);
    input->Freezing(true);
    EXPECT_EQ(input->Move(), 0) << "the stick is read directly, so freezing must stop it too";
    input->Freezing(false);
    EXPECT_EQ(input->Move(), 1);
}

// A push in any of these directions is scaled to length 3, however far the finger went: {40, 30}
// is 50 pixels long and still gives 3. A push to the left is Left in level 2 but Up in level 1.
// {40, 30} picks Forward although it leans further right than down.
TEST_F(TouchControlsTest, UmbrellaStickHasLengthThreeAndPicksThePose) {
    struct Case {
        Vec2 offset;  // screen pixels, y down
        int level;
        UmbrellaState pose;
    };
    const Case cases[] = {
        {{0, 40}, 1, UmbrellaState::Forward}, {{-40, 0}, 1, UmbrellaState::Up}, {{-40, 0}, 2, UmbrellaState::Left},
        {{40, 0}, 2, UmbrellaState::Right},   {{0, -40}, 2, UmbrellaState::Up}, {{40, 30}, 2, UmbrellaState::Forward},
        {{0, 0}, 2, UmbrellaState::Up},
    };
    for (const Case& c : cases) {
        // A fresh scene for each case means no hold or pose carries over, so no pointer-up is
        // needed.
        BuildTouch(c.level);
        umbrellaStick->OnPointerDown(At(5, kUmbrellaCentre + c.offset));
        Vec2 v = umbrellaStick->InputVector();
        // A press on the exact centre has no direction to scale, so it must stay zero and leave
        // the umbrella Up.
        if (c.offset.Length() > 0) EXPECT_NEAR(v.Length(), 3, 1e-4);
        else EXPECT_EQ(v, Vec2{});
        UmbrellaStruct pose = input->GetKeyDown_UmbrellaState();
        EXPECT_EQ(pose.state, c.pose) << c.offset.x << "," << c.offset.y << " level " << c.level;
        // A pose from the stick carries no input action, so code using the result has to accept
        // null here.
        EXPECT_EQ(pose.inputAction, nullptr);
    }
}

// The button registers the hold in both levels; the level decides whether that hold becomes a
// pose. Releasing it returns the pose to Up without a frame in between.
TEST_F(TouchControlsTest, RotateButtonTwirlsOnlyInLevelThree) {
    for (int level : {2, 3}) {
        BuildTouch(level);
        rotate->OnPointerDown(At(7, {0, 0}));
        EXPECT_TRUE(rotate->isHolding);
        UmbrellaState expected = level == 3 ? UmbrellaState::Rotate : UmbrellaState::Up;
        EXPECT_EQ(input->GetKeyDown_UmbrellaState().state, expected) << level;
        rotate->OnPointerUp(At(7, {0, 0}));
        EXPECT_EQ(input->GetKeyDown_UmbrellaState().state, UmbrellaState::Up);
    }
}

TEST_F(TouchControlsTest, FingersReachTheSticksThroughTheEventSystem) {
    BuildTouch(2);
    StartControl();
    auto& events = engine::ui::EventSystem::current();
    events.PointerDown(0, kMoveCentre + Vec2{-10, 0});
    // The value is measured from the stick's centre, not from where the finger landed: -95 gives
    // -0.95, while counting from the press at -10 would give -0.85.
    events.PointerMove(0, kMoveCentre + Vec2{-95, 0});
    Step();
    EXPECT_NEAR(moveStick->InputVector().x, -0.95f, 1e-4);
    EXPECT_EQ(input->Move(), -1);
    events.PointerUp(0, kMoveCentre + Vec2{-95, 0});
    EXPECT_EQ(input->Move(), 0);
}

TEST_F(TouchControlsTest, DesktopDropsTheWalkingStick) {
    Build(1, false);
    engine::GameObject* o = engine::World::Get().CreateObject("Joystick_Move");
    o->AddComponent<VirtualJoystick_Move>();
    Step();
    // The component removes itself, not its object, which is why o can still be asked for it after
    // the frame.
    EXPECT_EQ(o->GetComponent<VirtualJoystick_Move>(), nullptr);
}

TEST_F(TouchControlsTest, PlatformControlKeepsObjectsOfTheirOwnPlatform) {
    for (bool touch : {false, true}) {
        Build(1, touch);
        EXPECT_EQ(PlatformManager::Instance()->isMobileDevice, touch);
        engine::GameObject* phone = engine::World::Get().CreateObject("PhoneOnly");
        // The type is set after the component is added, so the choice to hide the object has to
        // wait for the frame that Step runs.
        phone->AddComponent<PlatformControl>()->type = PlatformType::Mobile;
        engine::GameObject* desk = engine::World::Get().CreateObject("DesktopOnly");
        desk->AddComponent<PlatformControl>()->type = PlatformType::PC;
        Step();
        EXPECT_EQ(phone->activeSelf(), touch);
        EXPECT_EQ(desk->activeSelf(), !touch);
    }
}

// The viewport keeps 16:9. A 1600x1200 screen is 4:3, and (4/3) / (16/9) = 0.75 of its height is
// used, leaving (1 - 0.75) / 2 = 0.125 above and below. 2560x1080 gives the same numbers across
// the width.
TEST(TouchFixedAspectRatio, LetterboxesNarrowAndPillarboxesWideScreens) {
    FixedAspectRatio ratio;
    engine::Rect narrow = ratio.ViewportFor(1600, 1200);
    EXPECT_NEAR(narrow.min.x, 0, 1e-6);
    EXPECT_NEAR(narrow.size.x, 1, 1e-6);
    EXPECT_NEAR(narrow.size.y, 0.75f, 1e-5);
    EXPECT_NEAR(narrow.min.y, 0.125f, 1e-5);
    engine::Rect wide = ratio.ViewportFor(2560, 1080);
    EXPECT_NEAR(wide.size.y, 1, 1e-6);
    EXPECT_NEAR(wide.size.x, 0.75f, 1e-5);
    EXPECT_NEAR(wide.min.x, 0.125f, 1e-5);
    engine::Rect exact = ratio.ViewportFor(1920, 1080);
    EXPECT_NEAR(exact.size.x, 1, 1e-5);
}

}  // namespace
