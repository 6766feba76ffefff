/*
 * Feeds pointer and submit input straight into the event system and checks which events a button
 * receives, when it counts a click and how selection moves. The fixture places one button at the
 * centre of a 1920x1080 canvas, with an event recorder on the same object and a click counter on
 * the button. Positions given to the event system are screen pixels, so a test hits or misses the
 * button by its coordinates. The event system is shared by all tests and is reset around each one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using namespace engine;
using engine::ui::EventSystem;

namespace {

// Records the events a receiver gets, with their pointer ids.
class EventLog : public ui::PointerReceiver {
public:
    std::vector<std::string> events;
    void OnPointerDown(const ui::PointerEventData& d) override { Add("down", d); }
    void OnPointerUp(const ui::PointerEventData& d) override { Add("up", d); }
    void OnPointerClick(const ui::PointerEventData& d) override { Add("click", d); }
    void OnPointerEnter(const ui::PointerEventData& d) override { Add("enter", d); }
    void OnPointerExit(const ui::PointerEventData& d) override { Add("exit", d); }
    void OnBeginDrag(const ui::PointerEventData& d) override { Add("begindrag", d); }
    void OnEndDrag(const ui::PointerEventData& d) override { Add("enddrag", d); }

private:
    void Add(const char* what, const ui::PointerEventData& d) {
        // Entries look like "down:3", so a test can tell both the event and the pointer that
        // caused it.
        events.push_back(std::string(what) + ":" + std::to_string(d.pointerId));
    }
};

class UiButton : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        Screen::SetCurrent(1920, 1080, false);
        EventSystem::current().Reset();
        GameObject* c = World::Get().CreateObject("Canvas");
        c->AddComponent<ui::RectTransform>();
        c->AddComponent<ui::Canvas>();
        GameObject* b = World::Get().CreateObject("Button_Ok", c);
        auto* r = b->AddComponent<ui::RectTransform>();
        r->sizeDelta = {200, 100};  // centred: x 860..1060, y 490..590
        b->AddComponent<ui::Image>();
        button = b->AddComponent<ui::Button>();
        // Sits beside the button, so both get the same events and recording does not take them
        // from the button.
        log = b->AddComponent<EventLog>();
        button->AddClickListener([this] { ++clicks; });
    }
    void TearDown() override {
        // The event system refers to scene objects, such as the selected one, so it is cleared
        // while they still exist.
        EventSystem::current().Reset();
        World::Reset();
    }
    ui::Button* button = nullptr;
    EventLog* log = nullptr;
    int clicks = 0;
};

struct PointerCase {
    const char* name;
    int id;
};

// Joins the button fixture with a parameter, so the same press runs once for the mouse and once
// for a finger.
class UiButtonPointers : public UiButton, public ::testing::WithParamInterface<PointerCase> {};

TEST_P(UiButtonPointers, DownAndUpOnTheButtonClickItOnce) {
    int id = GetParam().id;
    auto& es = EventSystem::current();
    // A mouse hovers before it presses. A finger has no hover, so its enter event must come from
    // the press itself, and the expected list starts the same way for both.
    if (id == EventSystem::kMouse) es.PointerMove(id, {960, 540});
    es.PointerDown(id, {960, 540});
    EXPECT_TRUE(button->isPressed());
    // Released 5 pixels away from the press but still on the button, which must remain a click.
    es.PointerUp(id, {965, 545});
    EXPECT_EQ(clicks, 1);
    std::string i = ":" + std::to_string(id);
    std::vector<std::string> want = {"enter" + i, "down" + i, "up" + i, "click" + i};
    if (id != EventSystem::kMouse) want.push_back("exit" + i);  // a lifted finger leaves
    EXPECT_EQ(log->events, want);
    // Pressing the button also makes it the selected object.
    EXPECT_EQ(es.currentSelectedGameObject(), button->gameObject());
}

INSTANTIATE_TEST_SUITE_P(Pointers, UiButtonPointers,
                         ::testing::Values(PointerCase{"mouse", EventSystem::kMouse}, PointerCase{"touch", 3}),
                         [](const ::testing::TestParamInfo<PointerCase>& param) {
                             // Gives each case a readable test name ending instead of a number.
                             return std::string(param.param.name);
                         });

TEST_F(UiButton, ReleasingOutsideIsNoClickButStillUp) {
    auto& es = EventSystem::current();
    es.PointerDown(0, {960, 540});
    es.PointerMove(0, {1500, 540});
    // The release goes to the object that was pressed even though the pointer has left it, so the
    // button can drop its pressed state. The exit is not repeated, as it was already sent on the
    // move.
    es.PointerUp(0, {1500, 540});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(log->events,
              (std::vector<std::string>{"enter:0", "down:0", "exit:0", "begindrag:0", "up:0", "enddrag:0"}));
}

TEST_F(UiButton, TwoFingersAreTrackedApart) {
    auto& es = EventSystem::current();
    es.PointerDown(1, {960, 540});
    es.PointerDown(2, {100, 100});  // on nothing
    es.PointerUp(2, {100, 100});
    // Lifting the second finger must not end the press of the first, which still clicks
    // afterwards.
    EXPECT_EQ(clicks, 0);
    es.PointerUp(1, {960, 540});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiButton, TheTopmostGraphicTakesThePointer) {
    // Created after the button under the same canvas, so it lies on top. At 400x400 around the
    // centre it covers the whole button.
    GameObject* cover = World::Get().CreateObject("Image_Cover", button->transform()->parent()->gameObject());
    cover->AddComponent<ui::RectTransform>()->sizeDelta = {400, 400};
    cover->AddComponent<ui::Image>();
    auto& es = EventSystem::current();
    es.PointerDown(EventSystem::kMouse, {960, 540});
    es.PointerUp(EventSystem::kMouse, {960, 540});
    // The cover has no receiver of its own, yet it still blocks the button below.
    EXPECT_EQ(clicks, 0);
    // The cover stays in place but no longer takes part in pointer hits, so the same press reaches
    // the button.
    cover->GetComponent<ui::Image>()->raycastTarget = false;
    es.PointerDown(EventSystem::kMouse, {960, 540});
    es.PointerUp(EventSystem::kMouse, {960, 540});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiButton, ADisabledButtonIgnoresClicksAndSubmit) {
    button->interactable = false;
    auto& es = EventSystem::current();
    es.PointerDown(EventSystem::kMouse, {960, 540});
    es.PointerUp(EventSystem::kMouse, {960, 540});
    // Selected explicitly so that the submit has a target, and only the disabled state can hold
    // back the click.
    es.SetSelectedGameObject(button->gameObject());
    es.Submit();
    EXPECT_EQ(clicks, 0);
    button->interactable = true;
    // The selection is unchanged, so enabling the button is enough for the submit to count as its
    // first click.
    es.Submit();
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiButton, SelectionMovesAndDeselectsThePrevious) {
    GameObject* other = World::Get().CreateObject("Button_Other", button->transform()->parent()->gameObject());
    other->AddComponent<ui::RectTransform>();
    auto* second = other->AddComponent<ui::Button>();
    button->Select();
    EXPECT_TRUE(button->isSelected());
    second->Select();
    EXPECT_FALSE(button->isSelected());
    EXPECT_TRUE(second->isSelected());
    EXPECT_EQ(EventSystem::current().currentSelectedGameObject(), other);
}

}  // namespace
