/*
 * Turns a timed script into a list sorted by time and plays it through a cursor that only moves
 * forward. Load checks each line's words, so a bad one throws before play begins. The other
 * methods walk the list Load fills.
 */
#include "engine/runner/InputScriptPlayer.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "engine/input/InputScript.h"

namespace engine {

void InputScriptPlayer::Load(const std::string& path) {
    path_ = path;
    std::istringstream in(InputScript::ReadFile(path));
    std::string text;
    int number = 0;
    while (std::getline(in, text)) {
        ++number;
        // Cut before the split into words, so a '#' inside an argument starts a comment too.
        if (auto hash = text.find('#'); hash != std::string::npos) text.erase(hash);
        std::istringstream words(text);
        std::string first;
        if (!(words >> first)) continue;
        Line line{0, number, {}};
        if (std::string err = InputScript::ParseTime(first, line.time); !err.empty())
            throw std::runtime_error(path + ":" + std::to_string(number) + ": " + err);
        for (std::string w; words >> w;) line.words.push_back(w);
        if (line.words.empty())
            throw std::runtime_error(path + ":" + std::to_string(number) + ": nothing to do after the time");
        if (std::string err = InputScript::Check(line.words); !err.empty())
            throw std::runtime_error(path + ":" + std::to_string(number) + ": " + err);
        lines_.push_back(std::move(line));
    }
    // Advance stops at the first line not yet due, so time order is required; a stable sort keeps
    // lines of equal time in file order.
    std::stable_sort(lines_.begin(), lines_.end(), [](const Line& a, const Line& b) { return a.time < b.time; });
}

void InputScriptPlayer::RejectLinesAfter(double seconds) const {
    const Line* first = nullptr;
    for (const Line& line : lines_)
        if (line.time > seconds + 1e-6 && (!first || line.number < first->number)) first = &line;
    if (!first) return;
    std::ostringstream why;
    why << path_ << ":" << first->number << ": at " << first->time << " s, after the run ends at " << seconds
        << " s; it would never play";
    throw std::runtime_error(why.str());
}

void InputScriptPlayer::Advance(double unscaledSeconds) {
    while (next_ < lines_.size() && lines_[next_].time <= unscaledSeconds + 1e-9) {
        // The cursor moves on before Apply, so a line that throws is not retried.
        const Line& line = lines_[next_++];
        if (std::string err = InputScript::Apply(line.words); !err.empty())
            throw std::runtime_error(path_ + ":" + std::to_string(line.number) + ": " + err);
    }
}

}  // namespace engine
