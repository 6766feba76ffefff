/*
 * Turns a styled text into a surface, or into the size that surface would have. Layout flattens
 * the runs into one sequence of code points with a face for each, and cuts any range of it into
 * segments that can be drawn in one call. SetLines wraps and measures that sequence, and Measure
 * and Render both go through it, so their sizes agree. Faces are shared objects whose size and
 * script are changed in place, so they are set again right before they are measured or drawn with.
 */
#include "engine/backend/TextRenderer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/LineBreaker.h"
#include "engine/render/Utf8.h"

namespace engine::backend {
namespace {

struct Glyph {
    char32_t cp;
    int run;
    TTF_Font* font;
    int pixels;  // the face is shared by every size, so it is set to this one before each use
};

// A stretch of glyphs that share a run and a face, drawn with one call.
struct Segment {
    size_t begin;
    size_t end;
};

// Four-letter script tags for SDL_ttf's shaping. Kana are tested before IsCjk so that they keep
// their own tags; whatever is left, digits and punctuation included, counts as Latin.
const char* ScriptOf(char32_t cp) {
    if (cp >= 0x3040 && cp <= 0x309F) return "Hira";
    if (cp >= 0x30A0 && cp <= 0x30FF) return "Kana";
    if (LineBreaker::IsCjk(cp)) return "Hani";
    return "Latn";
}

class Layout {
public:
    // A run without a size of its own takes the style's, and neither goes below 1 pixel. Both
    // lists grow together, so one index fits text_ and glyphs_ alike.
    Layout(const TextStyle& style, FontLibrary& fonts) : fonts_(fonts) {
        for (size_t r = 0; r < style.runs.size(); ++r) {
            const TextRun& run = style.runs[r];
            int px = std::max(1, run.size > 0 ? run.size : style.size);
            for (char32_t cp : Utf8::Decode(run.text)) {
                if (cp == U'\r') continue;
                glyphs_.push_back({cp, static_cast<int>(r), fonts.ForGlyph(style.language, px, run.bold, cp), px});
                text_.push_back(cp);
            }
        }
    }

    const std::u32string& text() const { return text_; }
    const std::vector<Glyph>& glyphs() const { return glyphs_; }
    // Glyph i's face at its size; null when no face was found.
    TTF_Font* Font(size_t i) const {
        return glyphs_[i].font ? fonts_.AtSize(glyphs_[i].font, glyphs_[i].pixels) : nullptr;
    }

    // A segment ends where the run, the face or the script changes: a Latin letter, a hiragana and
    // a katakana in one run give three segments even from one face. An empty range gives none.
    std::vector<Segment> Segments(size_t begin, size_t end) const {
        std::vector<Segment> out;
        for (size_t i = begin; i < end;) {
            size_t j = i + 1;
            while (j < end && glyphs_[j].run == glyphs_[i].run && glyphs_[j].font == glyphs_[i].font &&
                   std::string_view(ScriptOf(glyphs_[j].cp)) == ScriptOf(glyphs_[i].cp))
                ++j;
            out.push_back({i, j});
            i = j;
        }
        return out;
    }

    std::string Utf8Of(size_t begin, size_t end) const { return Utf8::Encode(text_.substr(begin, end - begin)); }

    // Measures the same segments that Render draws, so shaping within a segment is counted.
    // Segments without a face add nothing, as Render skips them too.
    float Width(size_t begin, size_t end) const {
        int total = 0;
        for (const Segment& s : Segments(begin, end)) {
            TTF_Font* f = Font(s.begin);
            if (!f) continue;
            // The script stays set on the shared face, so it is given before each measurement; the
            // last user may have left another.
            TTF_SetFontScriptName(f, ScriptOf(glyphs_[s.begin].cp));
            int w = 0, h = 0;
            TTF_SizeUTF8(f, Utf8Of(s.begin, s.end).c_str(), &w, &h);
            total += w;
        }
        return static_cast<float>(total);
    }

private:
    FontLibrary& fonts_;
    std::u32string text_;
    std::vector<Glyph> glyphs_;
};

// Each line's width, baseline and height, and the block they make, for the given base face.
struct Block {
    std::vector<LineBreaker::Line> lines;
    struct LineBox {
        int width = 0, ascent = 0, height = 0;
    };
    // One box for each entry of lines, at the same index.
    std::vector<LineBox> boxes;
    int width = 0, height = 0;
};

// The base face's metrics, read before the runs set the shared face to their own sizes.
struct BaseMetrics {
    int ascent = 0, lineSkip = 0;
};

BaseMetrics MetricsOf(TTF_Font* base) { return {TTF_FontAscent(base), TTF_FontLineSkip(base)}; }

// The wrapping asks Layout for the width of each stretch it tries. Widths and heights are in
// pixels, and the block is as wide as its widest line, not as wrapWidth.
Block SetLines(const Layout& layout, const TextStyle& style, const BaseMetrics& base) {
    Block block;
    block.lines = LineBreaker::Wrap(layout.text(), static_cast<float>(style.wrapWidth),
                                    [&](size_t b, size_t e) { return layout.Width(b, e); });
    for (const auto& line : block.lines) {
        Block::LineBox box;
        box.width = static_cast<int>(layout.Width(line.begin, line.end));
        // Starting from the base face gives an empty line a height too, and keeps smaller runs
        // from pulling lines closer together. Larger faces in the line raise both values.
        box.ascent = base.ascent;
        int skip = base.lineSkip;
        for (const Segment& s : layout.Segments(line.begin, line.end)) {
            TTF_Font* f = layout.Font(s.begin);
            if (!f) continue;
            box.ascent = std::max(box.ascent, TTF_FontAscent(f));
            skip = std::max(skip, TTF_FontLineSkip(f));
        }
        // Rounds to the nearest pixel: a skip of 30 at a spacing of 1.25 is 37.5 and becomes 38.
        box.height = static_cast<int>(skip * style.lineSpacing + 0.5f);
        block.width = std::max(block.width, box.width);
        block.height += box.height;
        block.boxes.push_back(box);
    }
    return block;
}

}  // namespace

Vec2 TextRenderer::Measure(const TextStyle& style) {
    Layout layout(style, fonts_);
    if (layout.text().empty()) return {};
    TTF_Font* base = fonts_.Primary(style.language, std::max(1, style.size), false);
    if (!base) return {};
    Block block = SetLines(layout, style, MetricsOf(base));
    // At least 1 x 1, the same lower limit Render puts on its surface.
    return {static_cast<float>(std::max(1, block.width)), static_cast<float>(std::max(1, block.height))};
}

SDL_Surface* TextRenderer::Render(const TextStyle& style) {
    Layout layout(style, fonts_);
    if (layout.text().empty()) return nullptr;
    // Counts attempts on texts that are not empty, including those that fail further down.
    ++renders_;
    TTF_Font* base = fonts_.Primary(style.language, std::max(1, style.size), false);
    if (!base) return nullptr;
    const Block block = SetLines(layout, style, MetricsOf(base));
    const auto& lines = block.lines;
    const auto& boxes = block.boxes;
    const int width = block.width, height = block.height;
    SDL_Surface* out =
        SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    // Transparent pixels carry the text colour, so blended glyph edges do not darken.
    const Color& first = style.runs.front().color;
    SDL_FillRect(out, nullptr,
                 SDL_MapRGBA(out->format, static_cast<Uint8>(std::clamp(first.r, 0.f, 1.f) * 255),
                             static_cast<Uint8>(std::clamp(first.g, 0.f, 1.f) * 255),
                             static_cast<Uint8>(std::clamp(first.b, 0.f, 1.f) * 255), 0));
    int y = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const Block::LineBox& box = boxes[i];
        // Lines are aligned within the widest one: in a block 100 wide, a line of 60 starts at 20
        // when centred and at 40 when set right.
        int x = style.align == TextAlign::Left     ? 0
                : style.align == TextAlign::Center ? (width - box.width) / 2
                                                   : width - box.width;
        for (const Segment& s : layout.Segments(lines[i].begin, lines[i].end)) {
            const Glyph& g = layout.glyphs()[s.begin];
            TTF_Font* font = layout.Font(s.begin);
            if (!font) continue;
            const Color& c = style.runs[static_cast<size_t>(g.run)].color;
            // The glyphs are drawn opaque; the run's alpha is applied to the finished piece below,
            // as it is blended in.
            SDL_Color color{static_cast<Uint8>(std::clamp(c.r, 0.f, 1.f) * 255),
                            static_cast<Uint8>(std::clamp(c.g, 0.f, 1.f) * 255),
                            static_cast<Uint8>(std::clamp(c.b, 0.f, 1.f) * 255), 255};
            TTF_SetFontScriptName(font, ScriptOf(g.cp));
            std::string piece = layout.Utf8Of(s.begin, s.end);
            SDL_Surface* part = TTF_RenderUTF8_Blended(font, piece.c_str(), color);
            if (!part) continue;
            SDL_SetSurfaceBlendMode(part, SDL_BLENDMODE_BLEND);
            if (c.a < 1) SDL_SetSurfaceAlphaMod(part, static_cast<Uint8>(std::max(0.f, c.a) * 255));
            // Puts all faces of a line on one baseline: with a line ascent of 40, a face whose
            // ascent is 25 starts 15 pixels lower.
            SDL_Rect dst{x, y + box.ascent - TTF_FontAscent(font), part->w, part->h};
            SDL_BlitSurface(part, nullptr, out, &dst);
            // Advances by the measured width, as Layout's Width does, and not by the surface's,
            // which may differ; otherwise the line could drift from the box it was aligned by.
            int w = 0, h = 0;
            TTF_SizeUTF8(font, piece.c_str(), &w, &h);
            x += w;
            SDL_FreeSurface(part);
        }
        y += box.height;
    }
    return out;
}

}  // namespace engine::backend
