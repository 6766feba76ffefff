#pragma once
#include <string>

namespace engine {

// UTF-8 <-> code points. Malformed bytes decode as U+FFFD so a bad table cell never stops a line.
class Utf8 {
public:
    static std::u32string Decode(const std::string& text);
    static std::string Encode(const std::u32string& text);
    static void Append(std::string& out, char32_t cp);
};

}  // namespace engine
