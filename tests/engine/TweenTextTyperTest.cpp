/*
 * Checks text that is revealed one character at a time on a stepped clock. Every text the typer
 * shows is recorded in order and completions are counted, so the tests can tell a missing,
 * repeated or late callback from a right one. The first character appears during the start call,
 * before any step, and each later one takes one wait. After the last character one more wait
 * passes before completion.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenTestClock.h"
#include "engine/tween/TextTyper.h"

using namespace engine;

namespace {

class TweenTextTyperTest : public ::testing::Test {
protected:
    TweenTestClock clock;
    std::vector<std::string> shown;
    int completions = 0;

    TextTyperPtr Type(const std::string& text, float secondsPerCharacter, bool unscaled = false) {
        return TextTyper::Start(
            text, secondsPerCharacter, [this](const std::string& s) { shown.push_back(s); }, [this] { ++completions; },
            unscaled);
    }
};

// "Hi, 雨の日" with a full-width comma, and a code point outside the basic plane.
const std::string kMixed = "Hi\xEF\xBC\x8C\xE9\x9B\xA8\xE3\x81\xAE\xE6\x97\xA5\xF0\xA0\x80\x80!";

TEST_F(TweenTextTyperTest, RevealsMixedTextOneWholeCodePointAtATime) {
    TextTyperPtr typer = Type(kMixed, 0.1f);
    // Counts code points, not bytes: the string has 19 bytes. Cutting by bytes would show broken
    // characters.
    EXPECT_EQ(typer->length(), 8);
    ASSERT_EQ(shown.size(), 1u) << "the first character shows at once";
    EXPECT_EQ(shown[0], "H");
    clock.Step(7);
    const std::vector<std::string> expected = {
        "H",
        "Hi",
        "Hi\xEF\xBC\x8C",
        "Hi\xEF\xBC\x8C\xE9\x9B\xA8",
        "Hi\xEF\xBC\x8C\xE9\x9B\xA8\xE3\x81\xAE",
        "Hi\xEF\xBC\x8C\xE9\x9B\xA8\xE3\x81\xAE\xE6\x97\xA5",
        "Hi\xEF\xBC\x8C\xE9\x9B\xA8\xE3\x81\xAE\xE6\x97\xA5\xF0\xA0\x80\x80",
        kMixed,
    };
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(completions, 0) << "the completion comes one wait after the last character";
    EXPECT_TRUE(typer->IsTyping());
    clock.Step(1);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(typer->IsTyping());
    EXPECT_EQ(typer->visibleText(), kMixed);
}

TEST_F(TweenTextTyperTest, ALongFrameRevealsEveryCharacterItCovers) {
    Type("abcdef", 0.05f);
    clock.Step(1, 0.1f);
    // The 0.1 s frame covers two waits of 0.05 s, so two characters join the first. Each gets its
    // own callback instead of one jump to "abc".
    EXPECT_EQ(shown, (std::vector<std::string>{"a", "ab", "abc"}));
}

TEST_F(TweenTextTyperTest, CompleteShowsEverythingAndFinishesOnce) {
    TextTyperPtr typer = Type("\xE4\xBD\xA0\xE5\xA5\xBD", 0.1f);
    typer->Complete();
    typer->Complete();
    EXPECT_EQ(shown.back(), "\xE4\xBD\xA0\xE5\xA5\xBD");
    EXPECT_EQ(completions, 1);
    clock.Step(5);
    // One entry for the first character and one for the full text. Neither the second call nor
    // later steps add another.
    EXPECT_EQ(shown.size(), 2u);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTextTyperTest, StopEndsWithoutFurtherCallbacks) {
    TextTyperPtr typer = Type("hello", 0.1f);
    clock.Step(1);
    typer->Stop();
    clock.Step(10);
    EXPECT_EQ(shown, (std::vector<std::string>{"h", "he"}));
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(typer->visibleText(), "he");
}

TEST_F(TweenTextTyperTest, UnscaledTypingGoesOnWhileTheGameIsPaused) {
    Type("ab", 0.1f, true);
    Type("xy", 0.1f, false);
    // Both typers have shown their first character by now. With game time stopped, only the
    // unscaled one moves: the first step shows "ab" and the second completes it.
    Time::SetTimeScale(0);
    clock.Step(2);
    EXPECT_EQ(shown, (std::vector<std::string>{"a", "x", "ab"}));
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTextTyperTest, TypingGoesOnWhenTheHandleIsDropped) {
    // The returned handle is thrown away, so the typer must be kept alive elsewhere until it
    // finishes. Two steps reveal the rest and the third completes.
    Type("abc", 0.1f);
    clock.Step(3);
    EXPECT_EQ(shown.back(), "abc");
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTextTyperTest, AnEmptyTextCompletesAtOnce) {
    TextTyperPtr typer = Type("", 0.1f);
    // With no character to wait for, completion runs inside the start call and no text is shown.
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(shown.empty());
    EXPECT_FALSE(typer->IsTyping());
}

TEST_F(TweenTextTyperTest, RateInCharactersPerSecond) {
    EXPECT_FLOAT_EQ(TextTyper::SecondsPerCharacter(20), 0.05f);
    // A rate of zero gives a wait of 0 rather than a division by zero.
    EXPECT_FLOAT_EQ(TextTyper::SecondsPerCharacter(0), 0);
}

}  // namespace
