/*
 * Finds a font file for a pattern and weight through fontconfig, opens it with SDL_ttf, and keeps
 * both results in maps with the same key. Primary, Fallback and ForGlyph all go through Open,
 * which calls Find on a miss and only resizes on a hit. One TTF_Font serves all sizes of its key,
 * so a pointer handed out earlier changes size along with it.
 */
#include "engine/backend/FontLibrary.h"

#include <fontconfig/fontconfig.h>

#include "engine/log/Log.h"

namespace engine::backend {
namespace {

const char* PatternFor(TextLanguage language) {
    return language == TextLanguage::Chinese ? "Noto Sans CJK SC" : "Noto Sans CJK JP";
}
constexpr const char* kFallback = "sans-serif";

}  // namespace

FontLibrary::FontLibrary() {
    if (!TTF_WasInit()) TTF_Init();
}

FontLibrary::~FontLibrary() {
    // Destroying a std::thread that is still joinable ends the program, so a read that no lookup
    // waited for is joined here.
    if (config_.joinable()) config_.join();
    for (auto& [key, opened] : fonts_)
        if (opened.font) TTF_CloseFont(opened.font);
}

void FontLibrary::ReadConfigAhead() {
    if (!config_.joinable() && !configRead_) config_ = std::thread([] { FcInit(); });
}

// configRead_ is touched only by the calling thread, not the worker; the join makes sure the
// worker's read is complete before the first match.
void FontLibrary::EnsureConfig() {
    if (configRead_) return;
    if (config_.joinable()) config_.join();
    else FcInit();
    configRead_ = true;
}

FontLibrary::Face FontLibrary::Find(const std::string& pattern, bool bold) {
    auto key = std::make_pair(pattern, bold);
    if (auto it = faces_.find(key); it != faces_.end()) return it->second;
    EnsureConfig();
    Face face;
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()));
    FcPatternAddInteger(pat, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result;
    if (FcPattern* match = FcFontMatch(nullptr, pat, &result)) {
        FcChar8* file = nullptr;
        FcChar8* family = nullptr;
        int index = 0, weight = 0;
        // The strings belong to match, so they are copied into face before it is destroyed.
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) face.file = reinterpret_cast<char*>(file);
        if (FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch)
            face.family = reinterpret_cast<char*>(family);
        if (FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch) face.index = index;
        if (FcPatternGetInteger(match, FC_WEIGHT, 0, &weight) == FcResultMatch)
            face.realBold = weight >= FC_WEIGHT_BOLD;
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pat);
    if (face.file.empty()) Log::Fault("No font found for " + pattern);
    // Stored even when no file was found, so the fault is logged once per pattern and weight.
    faces_[key] = face;
    return face;
}

TTF_Font* FontLibrary::Open(const std::string& pattern, int pixels, bool bold) {
    auto key = std::make_pair(pattern, bold);
    if (auto it = fonts_.find(key); it != fonts_.end()) return Resize(it->second, pixels);
    Face face = Find(pattern, bold);
    TTF_Font* font = face.file.empty() ? nullptr : TTF_OpenFontIndex(face.file.c_str(), pixels, face.index);
    if (font) {
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
        TTF_SetFontDirection(font, TTF_DIRECTION_LTR);
        if (bold && !face.realBold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    } else if (!face.file.empty()) {
        Log::Fault("Cannot open font " + face.file + ": " + TTF_GetError());
    }
    // A null font is stored too: later calls get null back from Resize without trying the file
    // again.
    fonts_[key] = {font, pixels};
    return font;
}

TTF_Font* FontLibrary::Resize(Opened& opened, int pixels) {
    // The size is recorded only once SDL_ttf accepts it, so a failed change is tried again at the
    // next call.
    if (opened.font && opened.pixels != pixels && TTF_SetFontSize(opened.font, pixels) == 0) opened.pixels = pixels;
    return opened.font;
}

TTF_Font* FontLibrary::AtSize(TTF_Font* font, int pixels) {
    for (auto& [key, opened] : fonts_)
        if (opened.font == font) return Resize(opened, pixels);
    return font;
}

TTF_Font* FontLibrary::Primary(TextLanguage language, int pixels, bool bold) {
    TTF_Font* f = Open(PatternFor(language), pixels, bold);
    return f ? f : Fallback(pixels, bold);
}

TTF_Font* FontLibrary::Fallback(int pixels, bool bold) { return Open(kFallback, pixels, bold); }

TTF_Font* FontLibrary::ForGlyph(TextLanguage language, int pixels, bool bold, char32_t cp) {
    TTF_Font* primary = Primary(language, pixels, bold);
    // Control characters stay with the primary face, so they never cause the fallback to be
    // opened.
    if (cp < 0x20 || (primary && TTF_GlyphIsProvided32(primary, cp))) return primary;
    TTF_Font* fallback = Fallback(pixels, bold);
    if (fallback && TTF_GlyphIsProvided32(fallback, cp)) return fallback;
    return primary;
}

// Needs only the match for the regular weight; no font is opened.
std::string FontLibrary::FamilyFor(TextLanguage language) { return Find(PatternFor(language), false).family; }

}  // namespace engine::backend
