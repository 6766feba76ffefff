/*
 * Checks that an exception thrown by user code inside an engine callback is caught and logged, and
 * that the engine's own bookkeeping and the other listeners carry on. Each test hooks a throwing
 * callback into one system (physics triggers, tweens, sequences, timers, the text typer or UI
 * pointer events), runs that system past its normal end, then checks the calls made, the final
 * state and the log. The fixture gathers the log through a sink, and every fault carries the same
 * message, so a log check can name both the callback and the object.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Screen.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TextTyper.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/TweenTestClock.h"

using namespace engine;

namespace {

[[noreturn]] void Break() { throw std::runtime_error("the lamp broke"); }

// Collects the log lines of one test.
class HookFault : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        Time::Reset();
        sink_ = Log::AddSink([this](const std::string& line) { lines.push_back(line); });
    }
    void TearDown() override {
        // The sink's lambda holds this fixture's pointer, so it must be gone before the fixture is
        // destroyed.
        Log::RemoveSink(sink_);
        World::Reset();
    }
    bool Logged(const std::string& part) const {
        // Searches for a part of a line, because the tests give only the text from the callback's
        // name onwards and leave out what stands before it.
        for (const std::string& l : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }

    std::vector<std::string> lines;

private:
    int sink_ = 0;
};

// Throws on every trigger callback it gets, after noting it.
class TriggerBreaker : public Component {
public:
    std::vector<std::string> heard;
    void OnTriggerEnter2D(Collider2D*) override { Hear("enter"); }
    void OnTriggerStay2D(Collider2D*) override { Hear("stay"); }
    void OnTriggerExit2D(Collider2D*) override { Hear("exit"); }

private:
    void Hear(const char* what) {
        // Noted before the throw, so the list shows that the call was made even though it never
        // returned normally.
        heard.push_back(what);
        Break();
    }
};

// The counterpart that does not throw. It shows whether a neighbour's exception costs other
// components their callbacks.
class TriggerListener : public Component {
public:
    std::vector<std::string> heard;
    void OnTriggerEnter2D(Collider2D*) override { heard.push_back("enter"); }
    void OnTriggerStay2D(Collider2D*) override { heard.push_back("stay"); }
    void OnTriggerExit2D(Collider2D*) override { heard.push_back("exit"); }
};

TEST_F(HookFault, ATriggerCallbackThatThrowsStillSeesItsPairEnteredKeptAndLeft) {
    GameObject* field = World::Get().CreateObject("Field");
    // Only this one of the two colliders is a trigger, yet components on both objects are expected
    // to hear the callbacks.
    field->AddComponent<BoxCollider2D>()->isTrigger = true;
    auto* breaker = field->AddComponent<TriggerBreaker>();
    // Added after the breaker, so on the same object it hears an event only if the exception
    // before it was contained.
    auto* after = field->AddComponent<TriggerListener>();
    GameObject* player = World::Get().CreateObject("Player");
    // Half a unit apart the two boxes overlap. At x = 5 they no longer do.
    player->transform()->SetPosition({0.5f, 0});
    player->AddComponent<BoxCollider2D>();
    auto* partner = player->AddComponent<TriggerListener>();
    auto step = [] { PhysicsWorld::Get().Step(1.f / 60.f); };
    // The four steps should give enter, stay, exit and then nothing. If the throw in enter stopped
    // the pair from being recorded, the second step would report enter again.
    step();
    step();
    player->transform()->SetPosition({5, 0});
    step();
    step();
    const std::vector<std::string> life{"enter", "stay", "exit"};
    EXPECT_EQ(breaker->heard, life);
    EXPECT_EQ(after->heard, life);
    EXPECT_EQ(partner->heard, life);
    // The pair must be forgotten although its exit callback threw, or it would be kept for good.
    EXPECT_EQ(PhysicsWorld::Get().triggerPairCount(), 0u);
    EXPECT_TRUE(Logged(".OnTriggerEnter2D on Field: the lamp broke"));
    EXPECT_TRUE(Logged(".OnTriggerExit2D on Field: the lamp broke"));
}

// An empty component that serves as a tween or typer target, so that the log line can name its
// object.
class Target : public Component {};

TEST_F(HookFault, TweenCallbacksThatThrowNeitherStopTheTweenNorKeepItRunning) {
    TweenTestClock clock;
    auto* target = World::Get().CreateObject("Lamp")->AddComponent<Target>();
    float value = 0;
    int updates = 0;
    TweenPtr faulty = Tweens::Value(0, 1, 0.3f, [&](float v) { value = v; });
    // OnStart and OnUpdate both throw, and the value must still arrive at 1, so neither may cut
    // short the update it runs in.
    faulty->SetTarget(target)->OnStart(Break)->OnUpdate([&] {
        ++updates;
        Break();
    });
    faulty->OnComplete(Break);
    float other = 0;
    // A second tween that has no faulty callbacks, started after the first, shows that the
    // exceptions do not stop the pass over the other tweens.
    Tweens::Value(0, 1, 0.3f, [&](float v) { other = v; });
    clock.Step(10);
    EXPECT_FLOAT_EQ(value, 1);
    EXPECT_FLOAT_EQ(other, 1);
    // Three updates for a tween of 0.3 s correspond to clock steps of 0.1 s. The remaining steps
    // of the ten must add none, since the tween is finished.
    EXPECT_EQ(updates, 3);
    EXPECT_FALSE(faulty->IsActive());
    EXPECT_EQ(TweenManager::ActiveCount(), 0);
    EXPECT_TRUE(Logged(".tween OnStart on Lamp: the lamp broke"));
    EXPECT_TRUE(Logged(".tween OnComplete on Lamp: the lamp broke"));
}

TEST_F(HookFault, AThrowingSequenceCallbackLetsTheRestOfTheTimelinePlay) {
    TweenTestClock clock;
    std::vector<int> ran;
    auto s = Sequence::Create();
    s->AppendCallback([&] {
        // Recorded before the throw. A callback retried after its failure would show up as a
        // second 1 in the list.
        ran.push_back(1);
        Break();
    });
    s->AppendInterval(0.2f);
    s->AppendCallback([&] { ran.push_back(2); });
    clock.Step(5);
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    EXPECT_FALSE(s->IsActive());
    // This sequence was given no target, so the line names no object.
    EXPECT_TRUE(Logged("sequence callback: the lamp broke"));
}

TEST_F(HookFault, ARepeatingTimerThatThrowsFiresItsCountAndStops) {
    TweenTestClock clock;
    int fired = 0, others = 0;
    // The last argument limits the timer to three firings. Ten steps leave room for more, so a
    // firing that throws has to count towards the limit like any other.
    TimerPtr faulty = Timer::Every(
        0.1f,
        [&] {
            ++fired;
            Break();
        },
        false, nullptr, 3);
    Timer::Every(
        0.1f, [&] { ++others; }, false, nullptr, 3);
    clock.Step(10);
    EXPECT_EQ(fired, 3);
    EXPECT_EQ(others, 3);
    EXPECT_FALSE(faulty->IsActive());
    // Both timers must be gone from the active list, the faulty one as well as its neighbour.
    EXPECT_EQ(Timer::ActiveCount(), 0);
    EXPECT_TRUE(Logged("timer callback: the lamp broke"));
}

TEST_F(HookFault, ATyperWhoseShowThrowsTypesOnAndCompletes) {
    TweenTestClock clock;
    auto* target = World::Get().CreateObject("Sign")->AddComponent<Target>();
    int shown = 0;
    bool done = false;
    TextTyperPtr typer = TextTyper::Start(
        "abc", 0.1f,
        [&](const std::string&) {
            ++shown;
            Break();
        },
        [&] { done = true; }, false, target);
    clock.Step(10);
    // One call for each letter of "abc". The throw neither repeats a letter nor skips one, and the
    // completion callback still runs after the last.
    EXPECT_EQ(shown, 3);
    EXPECT_TRUE(done);
    EXPECT_FALSE(typer->IsTyping());
    EXPECT_TRUE(Logged(".typer OnShow on Sign: the lamp broke"));
}

// A receiver on a button that throws on every pointer event.
class PointerBreaker : public ui::PointerReceiver {
public:
    void OnPointerDown(const ui::PointerEventData&) override { Break(); }
    void OnPointerUp(const ui::PointerEventData&) override { Break(); }
    void OnPointerClick(const ui::PointerEventData&) override { Break(); }
};

TEST_F(HookFault, AThrowingPointerReceiverOrClickListenerLeavesTheOthersTheirClick) {
    Screen::SetCurrent(1920, 1080, false);
    // The event system is shared by the process, so hover and press state from earlier tests is
    // cleared first.
    ui::EventSystem::current().Reset();
    GameObject* canvas = World::Get().CreateObject("Canvas");
    canvas->AddComponent<ui::RectTransform>();
    canvas->AddComponent<ui::Canvas>();
    GameObject* ok = World::Get().CreateObject("Button_Ok", canvas);
    ok->AddComponent<ui::RectTransform>()->sizeDelta = {200, 100};
    ok->AddComponent<ui::Image>();
    // Added ahead of the Button on the same object, so its exceptions come while the button still
    // has to get the same pointer events.
    ok->AddComponent<PointerBreaker>();
    auto* button = ok->AddComponent<ui::Button>();
    int clicks = 0;
    // The throwing listener is registered first, so the counter after it rises only if the
    // exception stays within its own call.
    button->AddClickListener(Break);
    button->AddClickListener([&] { ++clicks; });
    auto& es = ui::EventSystem::current();
    // The second round shows that the first left no press hanging. The point is the middle of the
    // 1920 x 1080 screen, where the 200 x 100 button lies.
    for (int i = 0; i < 2; ++i) {
        es.PointerDown(ui::EventSystem::kMouse, {960, 540});
        es.PointerUp(ui::EventSystem::kMouse, {960, 540});
    }
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(button->state(), ui::Selectable::State::Highlighted);  // the press was let go
    EXPECT_TRUE(Logged(".OnPointerDown on Button_Ok: the lamp broke"));
    EXPECT_TRUE(Logged(".OnClick on Button_Ok: the lamp broke"));
    // Clears the pointer state while the button still exists, since TearDown resets the world
    // right after.
    es.Reset();
}

}  // namespace
