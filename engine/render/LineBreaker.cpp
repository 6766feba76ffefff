/*
 * Wraps text in two steps: Chunks cuts it into unbreakable pieces, spaces and line feeds, then
 * Wrap fills lines with them greedily. Lines are index ranges into the text, and widths come from
 * the caller's measure, so no font is needed here. The punctuation rules act while chunks are
 * built, which leaves Wrap to look only at widths.
 */
#include "engine/render/LineBreaker.h"

namespace engine {
namespace {

bool IsSpace(char32_t cp) { return cp == U' ' || cp == U'\t'; }

// A piece the breaker never splits (unless it is wider than a whole line).
struct Chunk {
    size_t begin;
    size_t end;
    bool space;
    bool lineFeed;
};

// A line feed, a space or a CJK character is a unit by itself; other characters run on to the next
// of these.
size_t UnitEnd(const std::u32string& text, size_t i) {
    char32_t cp = text[i];
    if (cp == U'\n' || IsSpace(cp) || LineBreaker::IsCjk(cp)) return i + 1;
    size_t j = i;
    while (j < text.size() && text[j] != U'\n' && !IsSpace(text[j]) && !LineBreaker::IsCjk(text[j])) ++j;
    return j;
}

std::vector<Chunk> Chunks(const std::u32string& text) {
    std::vector<Chunk> out;
    bool glueNext = false;
    for (size_t i = 0; i < text.size();) {
        size_t end = UnitEnd(text, i);
        bool space = IsSpace(text[i]);
        bool lineFeed = text[i] == U'\n';
        // In 你好。 the full stop joins 好, giving chunks [0,1) and [1,3).
        bool attach = !out.empty() && !space && !lineFeed && !out.back().space && !out.back().lineFeed &&
                      (glueNext || LineBreaker::NoLineStart(text[i]));
        if (attach) out.back().end = end;
        else out.push_back({i, end, space, lineFeed});
        glueNext = !space && !lineFeed && LineBreaker::NoLineEnd(text[end - 1]);
        i = end;
    }
    return out;
}

}  // namespace

bool LineBreaker::IsCjk(char32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF) ||  // radicals, punctuation, kana, ideographs
           (cp >= 0xAC00 && cp <= 0xD7AF) ||  // hangul
           (cp >= 0xF900 && cp <= 0xFAFF) ||  // compatibility ideographs
           (cp >= 0xFE30 && cp <= 0xFE4F) ||  // vertical forms
           (cp >= 0xFF00 && cp <= 0xFFEF) ||  // full-width forms
           (cp >= 0x20000 && cp <= 0x3FFFF);
}

bool LineBreaker::NoLineStart(char32_t cp) {
    static const std::u32string closing =
        U"、。，．！？）」』】〕〉》〙〗｝］”’：；・…‥ー々ゝゞヽヾぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ"
        U"〜～,.!?;:)]}%";
    return closing.find(cp) != std::u32string::npos;
}

bool LineBreaker::NoLineEnd(char32_t cp) {
    static const std::u32string opening = U"（「『【〔〈《〘〖｛［“‘([{";
    return opening.find(cp) != std::u32string::npos;
}

std::vector<LineBreaker::Line> LineBreaker::Wrap(const std::u32string& text, float maxWidth, const Measure& measure) {
    std::vector<Line> lines;
    size_t lineBegin = 0;
    size_t lineEnd = 0;  // end of the last non-space content
    bool empty = true;
    auto finish = [&](size_t next) {
        lines.push_back({lineBegin, empty ? lineBegin : lineEnd});
        lineBegin = lineEnd = next;
        empty = true;
    };
    for (const Chunk& c : Chunks(text)) {
        if (c.lineFeed) {
            finish(c.end);
            continue;
        }
        if (c.space) {
            if (empty) lineBegin = lineEnd = c.end;  // spaces never start a line
            continue;
        }
        // Measures from the line's start, so spaces in between count. At one pixel a letter and a
        // limit of 5, "ab cdef" measures 7 and becomes {0,2} and {3,7}.
        if (maxWidth > 0 && !empty && measure(lineBegin, c.end) > maxWidth) finish(c.begin);
        if (maxWidth > 0 && empty && measure(c.begin, c.end) > maxWidth) {
            // A word wider than the line: cut it between letters.
            for (size_t i = c.begin; i < c.end;) {
                // Takes at least one character, so the loop advances even when a single one is too
                // wide.
                size_t j = i + 1;
                while (j < c.end && measure(i, j + 1) <= maxWidth) ++j;
                lineBegin = i;
                lineEnd = j;
                empty = false;
                // The last piece stays open so that following chunks can share its line.
                if (j < c.end) finish(j);
                i = j;
            }
            continue;
        }
        lineEnd = c.end;
        empty = false;
    }
    // "a\n" ends with an empty line {2,2}, and an empty text gives {0,0}. text.back() is reached
    // only once a line exists, so the text has characters.
    if (!empty || lines.empty() || text.back() == U'\n') lines.push_back({lineBegin, empty ? lineBegin : lineEnd});
    return lines;
}

}  // namespace engine
