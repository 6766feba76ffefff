#pragma once
#include <string>
#include <vector>

namespace engine {

// Timed input from a file: one event a line, "SECONDS verb args…", '#' starts a comment.
// Times are unscaled seconds since start, so a paused game still receives its presses.
class InputScriptPlayer {
public:
    // Throws std::runtime_error naming the file and line on a malformed line.
    void Load(const std::string& path);
    // Throws std::runtime_error naming the file and line of the first line timed after a run of
    // `seconds`: it would never play, and a mistake in it would never be found.
    void RejectLinesAfter(double seconds) const;
    // Applies every line whose time has come.
    void Advance(double unscaledSeconds);
    bool finished() const { return next_ >= lines_.size(); }

private:
    struct Line {
        double time;
        int number;
        std::vector<std::string> words;
    };
    std::string path_;
    std::vector<Line> lines_;
    size_t next_ = 0;
};

}  // namespace engine
