/*
 * Runs wrapping as a table of cases and compares the lines it gives with the expected text. Each
 * case's text is decoded to code points, wrapped under a fixed-width measure, then cut by the
 * returned ranges and encoded back, so a failure prints readable strings. Two separate tests cover
 * empty text and broken UTF-8.
 */
#include <gtest/gtest.h>

#include "engine/render/LineBreaker.h"
#include "engine/render/Utf8.h"

using engine::LineBreaker;
using engine::Utf8;

namespace {

// Every character is 10 px wide, so a limit of N*10 fits N characters.
std::vector<std::string> WrapAt(const std::string& text, int chars) {
    // Wrapping counts code points, so 雨 is one position here although it takes three bytes in
    // UTF-8.
    std::u32string u = Utf8::Decode(text);
    auto lines =
        LineBreaker::Wrap(u, chars * 10.f, [](size_t b, size_t e) { return 10.f * static_cast<float>(e - b); });
    std::vector<std::string> out;
    // Only the ranges are kept, so text between two lines vanishes: "ab   cd" gives "ab" and "cd".
    for (auto& l : lines) out.push_back(Utf8::Encode(u.substr(l.begin, l.end - l.begin)));
    return out;
}

struct Case {
    const char* name;
    const char* text;
    int width;
    std::vector<std::string> lines;
};

class LineBreakingRules : public ::testing::TestWithParam<Case> {};

TEST_P(LineBreakingRules, BreaksWhereTheRulesAllow) {
    const Case& c = GetParam();
    EXPECT_EQ(WrapAt(c.text, c.width), c.lines) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LineBreakingRules,
    ::testing::Values(
        Case{"chinese breaks between any characters", "雨越下越大快点回家", 4, {"雨越下越", "大快点回", "家"}},
        Case{"closing comma never starts a line", "雨越下越，大", 4, {"雨越下", "越，大"}},
        Case{"closing full stop stays with its character", "回家吧。好", 3, {"回家", "吧。好"}},
        Case{"brackets and question mark stay with their characters",
             "他说「走吧」？好",
             3,
             {"他说", "「走", "吧」？", "好"}},
        Case{"opening bracket never ends a line", "我们「回家」", 3, {"我们", "「回", "家」"}},
        Case{"japanese small kana never starts a line", "ちょっとまって", 2, {"ちょ", "っと", "まっ", "て"}},
        Case{"latin words stay whole", "the rain is heavy", 8, {"the rain", "is heavy"}},
        Case{"long latin word is cut between letters", "umbrellas", 4, {"umbr", "ella", "s"}},
        Case{"spaces never start a line", "ab   cd", 2, {"ab", "cd"}},
        Case{"line feed always breaks", "雨\n家", 10, {"雨", "家"}},
        Case{"mixed latin and cjk", "Go 回家吧", 4, {"Go 回", "家吧"}},
        Case{"no limit keeps one line", "雨越下越大", 0, {"雨越下越大"}}),
    [](const ::testing::TestParamInfo<Case>& param) {
        // GoogleTest wants unique names of letters, digits and underscores, so "latin words stay
        // whole" becomes latin_words_stay_whole. Names differing only in punctuation would
        // collide.
        std::string n = param.param.name;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST(LineBreaker, EmptyTextIsOneEmptyLine) {
    auto lines = LineBreaker::Wrap(U"", 100, [](size_t, size_t) { return 0.f; });
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].begin, lines[0].end);
}

TEST(Utf8, RoundTripsAndReplacesBrokenBytes) {
    std::string mixed = "a雨😀";
    EXPECT_EQ(Utf8::Encode(Utf8::Decode(mixed)), mixed);
    // These are the first two bytes of a three-byte character; each becomes its own U+FFFD.
    EXPECT_EQ(Utf8::Decode("\xE9\x9B"), std::u32string(U"\uFFFD\uFFFD"));
}

}  // namespace
