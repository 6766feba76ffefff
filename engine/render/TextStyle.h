#pragma once
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

// Which face a text is set in: the Simplified Chinese face for Chinese, the Japanese one for
// Japanese and English (the same family, so Latin letters look alike in every language).
enum class TextLanguage { Chinese = 0, English = 1, Japanese = 2 };
enum class TextAlign { Left = 0, Center = 1, Right = 2 };

// A stretch of text in one style; rich text is a list of these.
struct TextRun {
    std::string text;  // UTF-8
    Color color;
    bool bold = false;
    int size = 0;  // pixels; 0 = the request's size
    bool operator==(const TextRun&) const = default;
};

// Everything that decides what a rendered text looks like; a rendered texture is reused until
// one of these changes.
struct TextStyle {
    std::vector<TextRun> runs;
    TextLanguage language = TextLanguage::Chinese;
    int size = 34;      // pixels on the output
    int wrapWidth = 0;  // pixels; 0 = no wrapping (line breaks only at '\n')
    TextAlign align = TextAlign::Left;
    float lineSpacing = 1.f;  // multiple of the face's line height
    bool operator==(const TextStyle&) const = default;
};

}  // namespace engine
