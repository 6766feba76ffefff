#pragma once
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <thread>
#include <tuple>

#include "engine/render/TextStyle.h"

namespace engine::backend {

// Fonts found through fontconfig: "Noto Sans CJK SC" for Chinese, "Noto Sans CJK JP" for Japanese
// and English, and a general fallback face for glyphs the first one lacks. Opened fonts are kept per
// face, pixel size and weight for the whole run. Fontconfig reads its configuration and caches on a
// thread of its own from construction on (a few milliseconds of a start); the first lookup waits for it.
class FontLibrary {
public:
    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // Null when no face could be found at all.
    TTF_Font* Primary(TextLanguage language, int pixels, bool bold);
    TTF_Font* Fallback(int pixels, bool bold);
    // The primary face if it has the glyph, else the fallback if it has it, else the primary.
    TTF_Font* ForGlyph(TextLanguage language, int pixels, bool bold, char32_t cp);
    // The family name fontconfig chose for a language ("" when nothing was found).
    std::string FamilyFor(TextLanguage language);

private:
    struct Face {
        std::string file;
        int index = 0;
        std::string family;
        bool realBold = false;  // the file is a bold face (no synthetic emboldening needed)
    };
    void WaitForConfig();
    Face Find(const std::string& pattern, bool bold);
    TTF_Font* Open(const std::string& pattern, int pixels, bool bold);

    std::map<std::pair<std::string, bool>, Face> faces_;
    std::map<std::tuple<std::string, int, bool>, TTF_Font*> fonts_;
    std::thread config_;
};

}  // namespace engine::backend
