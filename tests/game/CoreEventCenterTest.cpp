/*
 * Checks the bus that the game's parts use to call each other by event name. A listener is stored
 * under a name together with an identity, made of a target and a key or method, and with the kind
 * of argument it takes; removal goes by identity, and use with another kind throws. Triggers run
 * listeners in the order added and also report to one observer with the payload as text. The bus
 * and its observer outlive a single test, so the fixture clears them on both sides.
 */
#include <gtest/gtest.h>

#include <any>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "game/core/DEF.h"
#include "game/core/EventCenter.h"

namespace {

// A record type used as a payload, both sent directly and boxed in std::any.
struct Parcel {
    int weight = 0;
};
// A payload type that gets no describer here, so the bus can show only its type name.
struct Crate {};

class EventCenterTest : public ::testing::Test {
protected:
    // Clear drops the names along with their listeners and kinds, so tests can reuse "E" with a
    // different kind.
    void SetUp() override {
        engine::World::Reset();
        engine::Time::Reset();
        bus().Clear();
    }
    void TearDown() override {
        bus().Clear();
        // Observers set by the tests capture local variables by reference, so one left in place
        // would write to memory that is gone.
        EventCenter::SetTriggerObserver(nullptr);
    }
    static EventCenter& bus() { return EventCenter::Instance(); }

    // A no-argument listener that appends `text` to calls; `key` decides its identity.
    void Listen(const std::string& name, const std::string& key, const std::string& text) {
        // The text is captured by the callable and plays no part in the identity, so two listeners
        // with the same key but different texts count as equal.
        bus().AddEventListener(name, ListenerId{this, key}, [this, text] { calls.push_back(text); });
    }
    // Finds only listeners added through Listen on the same fixture object, since `this` is half
    // of the identity.
    void Unlisten(const std::string& name, const std::string& key) {
        bus().RemoveEventListener(name, ListenerId{this, key});
    }

    // Filled in the order the listeners run, so comparing it checks which ran, how often and in
    // what order.
    std::vector<std::string> calls;
};

// Offers real methods for the overloads that take an object and a member pointer, and records what
// each one received.
class Probe {
public:
    void OnPing() { ++pings; }
    void OnOther() { ++others; }
    void OnFlag(bool on) { flags.push_back(on); }
    void OnParcel(const Parcel& parcel) { weights.push_back(parcel.weight); }
    int pings = 0;
    int others = 0;
    std::vector<bool> flags;
    std::vector<int> weights;
};

class DerivedProbe : public Probe {};

TEST_F(EventCenterTest, UnknownNamesDoNothing) {
    EXPECT_NO_THROW(bus().EventTrigger("Event_NobodyListens"));
    EXPECT_NO_THROW(bus().EventTrigger<int>("Event_NobodyListens", 3));
    EXPECT_NO_THROW(Unlisten("Event_NobodyListens", "a"));
    EXPECT_NO_THROW(bus().RemoveEventListener<bool>("Event_NobodyListens", ListenerId{this, "a"}));
    // A removal from an unknown name must not create the name with a kind.
    bool seen = false;
    // The triggers above, without argument and with int, must not fix a kind for the name either,
    // or adding this bool listener would throw.
    bus().AddEventListener<bool>("Event_NobodyListens", ListenerId{this, "b"}, [&](bool) { seen = true; });
    bus().EventTrigger<bool>("Event_NobodyListens", true);
    EXPECT_TRUE(seen);
}

TEST_F(EventCenterTest, NamesCompareCaseSensitively) {
    Listen(DEF::Event_GameOver, "a", "a");
    bus().EventTrigger("Event_gameover");
    bus().EventTrigger("EVENT_GAMEOVER");
    EXPECT_TRUE(calls.empty());
    bus().EventTrigger(DEF::Event_GameOver);
    EXPECT_EQ(calls, std::vector<std::string>{"a"});
}

TEST_F(EventCenterTest, ListenersRunInTheOrderAdded) {
    Listen("E", "1", "first");
    Listen("E", "2", "second");
    Listen("E", "3", "third");
    bus().EventTrigger("E");
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "third"}));
}

// Equal listeners are not merged: two adds make two entries, and each removal takes away one of
// them.
TEST_F(EventCenterTest, ListenerAddedTwiceRunsTwiceAndOneRemovalLeavesOne) {
    Listen("E", "a", "a");
    Listen("E", "a", "a");
    bus().EventTrigger("E");
    EXPECT_EQ(calls.size(), 2u);
    Unlisten("E", "a");
    calls.clear();
    bus().EventTrigger("E");
    EXPECT_EQ(calls.size(), 1u);
}

// Removal searches from the end. Of early, other and late, the first and last share a key, so late
// goes and early stays in its place.
TEST_F(EventCenterTest, RemovalTakesTheLastEqualEntryWhateverItsCallable) {
    Listen("E", "same", "early");
    Listen("E", "other", "other");
    Listen("E", "same", "late");
    Unlisten("E", "same");
    bus().EventTrigger("E");
    EXPECT_EQ(calls, (std::vector<std::string>{"early", "other"}));
}

TEST_F(EventCenterTest, RemovingAListenerNeverAddedChangesNothing) {
    Listen("E", "a", "a");
    Unlisten("E", "b");
    bus().RemoveEventListener("E", ListenerId{&calls, "a"});  // same operation, other target
    bus().EventTrigger("E");
    EXPECT_EQ(calls, std::vector<std::string>{"a"});
}

TEST_F(EventCenterTest, AfterTheOnlyListenerGoesOnlyANewOneRuns) {
    Listen("E", "old", "old");
    Unlisten("E", "old");
    bus().EventTrigger("E");
    EXPECT_TRUE(calls.empty());
    Listen("E", "new", "new");
    bus().EventTrigger("E");
    EXPECT_EQ(calls, std::vector<std::string>{"new"});
}

// A listener may remove itself while running. The trigger works from the list as it stood at the
// start, so "after" is not skipped when the entry before it disappears.
TEST_F(EventCenterTest, ListenerThatRemovesItselfRunsThisTriggerButNotTheNext) {
    bus().AddEventListener("E", ListenerId{this, "self"}, [this] {
        calls.push_back("self");
        Unlisten("E", "self");
    });
    Listen("E", "after", "after");
    bus().EventTrigger("E");
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "after"}));
    calls.clear();
    bus().EventTrigger("E");
    EXPECT_EQ(calls, std::vector<std::string>{"after"});
}

// The victim still runs once after being removed, and the newcomer waits for the next trigger,
// since changes made by a listener do not alter the round in progress.
TEST_F(EventCenterTest, ChangesDuringATriggerCountFromTheNextOne) {
    bus().AddEventListener("E", ListenerId{this, "changer"}, [this] {
        calls.push_back("changer");
        Unlisten("E", "victim");
        Listen("E", "newcomer", "newcomer");
    });
    Listen("E", "victim", "victim");
    bus().EventTrigger("E");
    EXPECT_EQ(calls, (std::vector<std::string>{"changer", "victim"}));
    calls.clear();
    // Without this the changer would run again in the second trigger and add another newcomer.
    bus().RemoveEventListener("E", ListenerId{this, "changer"});
    bus().EventTrigger("E");
    EXPECT_EQ(calls, std::vector<std::string>{"newcomer"});
}

// The bus does not catch a listener's error: it leaves through EventTrigger, and the listeners
// later in the list are not called.
TEST_F(EventCenterTest, ListenerErrorStopsTheRestAndReachesTheRaiser) {
    Listen("E", "before", "before");
    bus().AddEventListener("E", ListenerId{this, "thrower"}, [] { throw std::runtime_error("listener failed"); });
    Listen("E", "after", "after");
    EXPECT_THROW(bus().EventTrigger("E"), std::runtime_error);
    EXPECT_EQ(calls, std::vector<std::string>{"before"});
}

// Each row registers a name with one kind and then uses it with another.
struct KindMismatch {
    const char* label;
    // Adds the one legitimate listener, which sets the flag it is handed when it runs.
    std::function<void(EventCenter&, bool&)> registerKind;
    std::function<void(EventCenter&)> misuse;
    // Triggers with the registered kind, to show that the original listener survived the misuse.
    std::function<void(EventCenter&)> triggerRegistered;
    // This and usedKind are the words that must appear in the error message, not type names for
    // the compiler.
    const char* registeredKind;
    const char* usedKind;
};

// Each row registers a listener, misuses the name and expects EventKindError, then triggers
// properly to see that the listener is still there. Triggering, adding and removing are all
// covered, since each has to check the kind before it changes or calls anything.
TEST_F(EventCenterTest, KindMismatchThrowsAndChangesNothing) {
    const std::string name = DEF::Event_ArriveHome;
    const void* me = this;
    auto none = [&](EventCenter& b, bool& ran) {
        b.AddEventListener(name, ListenerId{me, "l"}, [&ran] { ran = true; });
    };
    auto boolean = [&](EventCenter& b, bool& ran) {
        b.AddEventListener<bool>(name, ListenerId{me, "l"}, [&ran](bool) { ran = true; });
    };
    // std::any is a kind of its own, called "object". A value is not boxed on the way: triggering
    // this name with a plain Parcel is a mismatch.
    auto object = [&](EventCenter& b, bool& ran) {
        b.AddEventListener<std::any>(name, ListenerId{me, "l"}, [&ran](const std::any&) { ran = true; });
    };
    auto triggerNone = [&](EventCenter& b) { b.EventTrigger(name); };
    auto triggerBool = [&](EventCenter& b) { b.EventTrigger<bool>(name, true); };
    auto triggerObject = [&](EventCenter& b) { b.EventTrigger<std::any>(name, std::any()); };
    std::vector<KindMismatch> rows = {
        {"trigger with bool", none, triggerBool, triggerNone, "none", "bool"},
        {"trigger without argument", boolean, triggerNone, triggerBool, "bool", "none"},
        {"trigger with int", boolean, [&](EventCenter& b) { b.EventTrigger<int>(name, 1); }, triggerBool, "bool",
         "int"},
        {"trigger with float", none, [&](EventCenter& b) { b.EventTrigger<float>(name, 1.f); }, triggerNone, "none",
         "float"},
        {"trigger with a record", object, [&](EventCenter& b) { b.EventTrigger<Parcel>(name, Parcel{}); },
         triggerObject, "object", "Parcel"},
        {"add with bool", none,
         [&](EventCenter& b) {
             b.AddEventListener<bool>(name, ListenerId{me, "x"}, [](bool) {});
         },
         triggerNone, "none", "bool"},
        {"add without argument", object,
         [&](EventCenter& b) {
             b.AddEventListener(name, ListenerId{me, "x"}, [] {});
         },
         triggerObject, "object", "none"},
        {"remove with int", boolean,
         [&](EventCenter& b) {
             // Uses the key "l" of the real listener, so if the identity were looked up before the
             // kind was checked, that listener would be lost and the final trigger would show it.
             b.RemoveEventListener<int>(name, ListenerId{me, "l"});
         },
         triggerBool, "bool", "int"},
        {"remove without argument", boolean,
         [&](EventCenter& b) {
             b.RemoveEventListener(name, ListenerId{me, "l"});
         },
         triggerBool, "bool", "none"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        // The rows share one event name but not one kind, and a name keeps its kind until the bus
        // is cleared.
        bus().Clear();
        bool ran = false;
        row.registerKind(bus(), ran);
        // Written as try and catch because EXPECT_THROW would not give access to the message,
        // which must name the event, the registered kind and the used one.
        try {
            row.misuse(bus());
            // Reached only when the misuse did not throw; the row then goes on to its remaining
            // checks.
            ADD_FAILURE() << "no error";
        } catch (const EventKindError& e) {
            std::string message = e.what();
            EXPECT_NE(message.find(name), std::string::npos) << message;
            EXPECT_NE(message.find(row.registeredKind), std::string::npos) << message;
            EXPECT_NE(message.find(row.usedKind), std::string::npos) << message;
        }
        // The flag is still false here and turns true only through the proper trigger below, so
        // both halves of the test can use the same flag.
        EXPECT_FALSE(ran) << "a listener ran on a mismatched use";
        // The original listener is still there exactly once, and nothing was added.
        row.triggerRegistered(bus());
        EXPECT_TRUE(ran);
    }
}

TEST_F(EventCenterTest, KindMismatchIsALogicError) {
    bus().AddEventListener("E", ListenerId{this, "l"}, [] {});
    // Code that catches std::logic_error therefore also catches a kind mismatch, without knowing
    // the bus's own error type.
    EXPECT_THROW(bus().EventTrigger<bool>("E", false), std::logic_error);
}

// The kind is fixed by the first listener and stays when the last one leaves, so a name cannot
// change its kind in the middle of the game.
TEST_F(EventCenterTest, AnEmptiedNameKeepsItsKind) {
    Listen("E", "a", "a");
    Unlisten("E", "a");
    EXPECT_THROW(bus().AddEventListener<bool>("E", ListenerId{this, "b"}, [](bool) {}), EventKindError);
}

// Both halves of the identity count: removing OnPing of `a` leaves another method of the same
// object and the same method of another object.
TEST_F(EventCenterTest, MemberListenersAreIdentifiedByObjectAndMethod) {
    Probe a, b;
    bus().AddEventListener("E", &a, &Probe::OnPing);
    bus().AddEventListener("E", &a, &Probe::OnOther);
    bus().AddEventListener("E", &b, &Probe::OnPing);
    bus().RemoveEventListener("E", &a, &Probe::OnPing);
    bus().EventTrigger("E");
    EXPECT_EQ(a.pings, 0);
    EXPECT_EQ(a.others, 1);
    EXPECT_EQ(b.pings, 1);
}

TEST_F(EventCenterTest, TypedMemberListenersReceiveTheArgument) {
    Probe p;
    bus().AddEventListener<bool>(DEF::Event_UmbrellaDurabilityReducing, &p, &Probe::OnFlag);
    bus().AddEventListener<Parcel>(DEF::Event_Collecting, &p, &Probe::OnParcel);
    bus().EventTrigger<bool>(DEF::Event_UmbrellaDurabilityReducing, true);
    bus().EventTrigger<Parcel>(DEF::Event_Collecting, Parcel{7});
    // The type argument has to be repeated on removal, because the kind is checked there too. The
    // false triggered next is then missing from the flags.
    bus().RemoveEventListener<bool>(DEF::Event_UmbrellaDurabilityReducing, &p, &Probe::OnFlag);
    bus().EventTrigger<bool>(DEF::Event_UmbrellaDurabilityReducing, false);
    EXPECT_EQ(p.flags, std::vector<bool>{true});
    EXPECT_EQ(p.weights, std::vector<int>{7});
}

// In C++ &DerivedProbe::OnPing has the type of a pointer to a member of Probe, because the method
// is declared there. Both spellings therefore give the same identity, and the removal finds the
// listener.
TEST_F(EventCenterTest, InheritedMethodRemovesWithTheSameIdentity) {
    DerivedProbe d;
    bus().AddEventListener("E", &d, &Probe::OnPing);
    bus().RemoveEventListener("E", &d, &DerivedProbe::OnPing);
    bus().EventTrigger("E");
    EXPECT_EQ(d.pings, 0);
}

// None of these names has a listener, yet each trigger is reported. Simple values become their
// text, a boxed game object its name, and a boxed value that nothing describes its type name.
TEST_F(EventCenterTest, ObserverSeesEveryTriggerWithAPayloadText) {
    engine::GameObject* door = engine::World::Get().CreateObject("Door_Shop");
    std::vector<std::pair<std::string, std::string>> seen;
    EventCenter::SetTriggerObserver(
        [&](const std::string& name, const std::string& payload) { seen.emplace_back(name, payload); });
    bus().EventTrigger(DEF::Event_GameOver);
    bus().EventTrigger<bool>(DEF::Event_UmbrellaDurabilityReducing, false);
    bus().EventTrigger<int>(DEF::Event_DialogEnd, 12);
    bus().EventTrigger<float>(DEF::Event_RefreshUmbrellaDurability, 0.25f);
    bus().EventTrigger<std::any>(DEF::Event_RevocerDurability, std::any());
    bus().EventTrigger<std::any>(DEF::Event_EnterDoorFinish, std::any(door));
    bus().EventTrigger<std::any>(DEF::Event_PlayerState, std::any(Crate{}));
    std::vector<std::pair<std::string, std::string>> expected = {
        {"Event_GameOver", ""},
        {"Event_UmbrellaDurabilityReducing", "false"},
        {"Event_DialogEnd", "12"},
        {"Event_RefreshUmbrellaDurability", "0.25"},
        {"Event_RevocerDurability", ""},
        {"Event_EnterDoorFinish", "Door_Shop"},
        {"Event_PlayerState", "(anonymous namespace)::Crate"},
    };
    EXPECT_EQ(seen, expected);
}

TEST_F(EventCenterTest, ObjectDescribersNameBoxedValuesTheBusDoesNotKnow) {
    EventCenter::AddObjectDescriber([](const std::any& value) -> std::string {
        // Given a pointer, any_cast returns null for another type instead of throwing, so a
        // describer can be offered boxed values it does not know.
        const Parcel* p = std::any_cast<Parcel>(&value);
        return p ? "Parcel " + std::to_string(p->weight) : "";
    });
    std::string payload;
    EventCenter::SetTriggerObserver([&](const std::string&, const std::string& text) { payload = text; });
    bus().EventTrigger<std::any>("E", std::any(Parcel{3}));
    EXPECT_EQ(payload, "Parcel 3");
    // The describer cannot name an int, so the payload falls back to the type name and not to the
    // value 5.
    bus().EventTrigger<std::any>("E", std::any(5));
    EXPECT_EQ(payload, "int");
}

// The kind is checked before the observer is told, so a trigger that throws leaves no trace in
// what the observer records.
TEST_F(EventCenterTest, MismatchedTriggerIsNotObserved) {
    int observed = 0;
    EventCenter::SetTriggerObserver([&](const std::string&, const std::string&) { ++observed; });
    Listen("E", "a", "a");
    EXPECT_THROW(bus().EventTrigger<bool>("E", true), EventKindError);
    EXPECT_EQ(observed, 0);
}

}  // namespace
