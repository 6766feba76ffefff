#pragma once
#include <string>
#include <vector>

#include "engine/render/TextStyle.h"

namespace engine::ui {

// Reads the markup of rich texts: <color=#RRGGBB[AA]> or <color=red>, <b>, <size=N>, each closed by
// its </tag>. Unknown or malformed tags stay in the text as written, so a stray "<" is never lost.
class RichTextParser {
public:
    static std::vector<TextRun> Parse(const std::string& text, Color baseColor, int baseSize);
    // The text with markup removed (what a typewriter counts).
    static std::string Strip(const std::string& text);
};

}  // namespace engine::ui
