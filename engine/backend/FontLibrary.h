#pragma once
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <thread>

#include "engine/render/TextStyle.h"

namespace engine::backend {

// Fonts found through fontconfig: "Noto Sans CJK SC" for Chinese, "Noto Sans CJK JP" for Japanese
// and English, and a general fallback face for glyphs the first one lacks. A face is opened once per
// weight for the whole run and set to the pixel size asked for: each opening of a CJK face costs some
// 150 KB of tables, and the texts of a scene come in some fifteen sizes. A font handed out is good for
// that size until the next call asks another (texts are set one at a time, each at one size). Fontconfig reads its
// configuration and caches (some 5 ms) at the first lookup, or on a thread of its own once asked to read ahead; the
// first lookup then waits for it. A run that sets no text never reads them.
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
    // `font` (one handed out by this library) set to `pixels`, for a text whose runs differ in size.
    TTF_Font* AtSize(TTF_Font* font, int pixels);
    // The family name fontconfig chose for a language ("" when nothing was found).
    std::string FamilyFor(TextLanguage language);
    // Starts reading fontconfig's configuration on a thread, for a start that will set text soon.
    void ReadConfigAhead();

private:
    struct Face {
        std::string file;
        int index = 0;
        std::string family;
        bool realBold = false;  // the file is a bold face (no synthetic emboldening needed)
    };
    struct Opened {
        TTF_Font* font = nullptr;
        int pixels = 0;  // the size it is set to now
    };
    void EnsureConfig();
    Face Find(const std::string& pattern, bool bold);
    TTF_Font* Open(const std::string& pattern, int pixels, bool bold);
    TTF_Font* Resize(Opened& opened, int pixels);

    std::map<std::pair<std::string, bool>, Face> faces_;
    std::map<std::pair<std::string, bool>, Opened> fonts_;
    std::thread config_;
    bool configRead_ = false;
};

}  // namespace engine::backend
