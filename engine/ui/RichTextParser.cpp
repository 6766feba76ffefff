/*
 * Splits marked-up text into runs of one style in a single pass from left to right. Plain
 * characters gather in a buffer; a tag first flushes that buffer in the style so far and then
 * changes the state for what follows. Strip joins the runs of the same pass, so the two cannot
 * disagree on what counts as a tag.
 */
#include "engine/ui/RichTextParser.h"

#include <map>

namespace engine::ui {
namespace {

// The first entry of each stack is the base style and is never popped, so back() is valid even
// after surplus closing tags. A size of 0 means that no tag has set one.
struct State {
    std::vector<Color> colors;
    std::vector<int> sizes;
    int bold = 0;
};

bool NamedColor(const std::string& name, Color& out) {
    static const std::map<std::string, Color> names{{"white", {1, 1, 1, 1}},      {"black", {0, 0, 0, 1}},
                                                    {"red", {1, 0, 0, 1}},        {"green", {0, 0.5f, 0, 1}},
                                                    {"blue", {0, 0, 1, 1}},       {"yellow", {1, 0.92f, 0.016f, 1}},
                                                    {"orange", {1, 0.65f, 0, 1}}, {"grey", {0.5f, 0.5f, 0.5f, 1}}};
    auto it = names.find(name);
    if (it == names.end()) return false;
    out = it->second;
    return true;
}

// Applies one tag; false when it is not markup we know.
bool Apply(const std::string& tag, State& s, int baseSize) {
    if (tag == "b") return ++s.bold, true;
    if (tag == "/b") return s.bold = std::max(0, s.bold - 1), true;
    if (tag == "/color") {
        if (s.colors.size() > 1) s.colors.pop_back();
        return true;
    }
    if (tag == "/size") {
        if (s.sizes.size() > 1) s.sizes.pop_back();
        return true;
    }
    if (tag.rfind("color=", 0) == 0) {
        std::string value = tag.substr(6);
        // A quoted value loses its first and last character: "red" with its quotes has 5
        // characters, and substr(1, 3) leaves the name.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\''))
            value = value.substr(1, value.size() - 2);
        Color c;
        if (!Color::FromHex(value, c) && !NamedColor(value, c)) return false;
        s.colors.push_back(c);
        return true;
    }
    if (tag.rfind("size=", 0) == 0) {
        std::string value = tag.substr(5);
        try {
            size_t used = 0;
            float n = std::stof(value, &used);
            bool percent = used < value.size() && value[used] == '%';
            // A percentage refers to baseSize, not to the enclosing size, and the fraction is cut:
            // 75% of 34 is 25.5 and gives 25.
            s.sizes.push_back(percent ? static_cast<int>(baseSize * n / 100.f) : static_cast<int>(n));
            return true;
        } catch (...) {
            // std::stof throws when the value does not start with a number or is out of range; the
            // tag then stays as text.
            return false;
        }
    }
    return false;
}

}  // namespace

std::vector<TextRun> RichTextParser::Parse(const std::string& text, Color baseColor, int baseSize) {
    State s;
    s.colors = {baseColor};
    s.sizes = {0};
    std::vector<TextRun> runs;
    std::string pending;
    auto flush = [&] {
        if (pending.empty()) return;
        TextRun run{pending, s.colors.back(), s.bold > 0, s.sizes.back()};
        // Joins neighbours of equal style, so a flush made for an unknown tag does not leave the
        // text split in two.
        if (!runs.empty() && runs.back().color == run.color && runs.back().bold == run.bold &&
            runs.back().size == run.size)
            runs.back().text += pending;
        else runs.push_back(run);
        pending.clear();
    };
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<') {
            size_t close = text.find('>', i);
            if (close != std::string::npos) {
                std::string tag = text.substr(i + 1, close - i - 1);
                State before = s;
                flush();
                if (Apply(tag, s, baseSize)) {
                    // The loop's ++i then steps past the ">".
                    i = close;
                    continue;
                }
                s = before;
            }
        }
        // Only the "<" of an unknown tag is taken here and reading goes on right after it. In "1 <
        // 2 <b>x" the first candidate is " 2 <b", which is refused, yet the real <b> is still
        // found.
        pending.push_back(text[i]);
    }
    flush();
    return runs;
}

std::string RichTextParser::Strip(const std::string& text) {
    std::string out;
    for (const TextRun& r : Parse(text, {}, 0)) out += r.text;
    return out;
}

}  // namespace engine::ui
