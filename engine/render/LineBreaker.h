#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace engine {

// Splits a text into lines no wider than a limit. Latin words stay whole (a word longer than the
// line is cut between letters); Chinese and Japanese break between any two characters, except that
// closing punctuation (、。，！？）」』 …) never starts a line and opening brackets never end one.
class LineBreaker {
public:
    // Width of text[begin, end) in pixels.
    using Measure = std::function<float(size_t begin, size_t end)>;
    struct Line {
        size_t begin;
        size_t end;  // exclusive; trailing spaces and the line feed are left out
        bool operator==(const Line&) const = default;
    };

    // maxWidth <= 0: break only at line feeds.
    static std::vector<Line> Wrap(const std::u32string& text, float maxWidth, const Measure& measure);

    static bool IsCjk(char32_t cp);
    static bool NoLineStart(char32_t cp);
    static bool NoLineEnd(char32_t cp);
};

}  // namespace engine
