#include "engine/log/Log.h"

#include <cstdio>
#include <filesystem>
#include <map>
#include <system_error>

namespace engine {
namespace {

namespace fs = std::filesystem;

struct LogState {
    std::map<int, Log::Sink> sinks;
    int nextHandle = 1;
    std::FILE* file = nullptr;
    bool verbose = false;
};

LogState& State() {
    static LogState state;
    return state;
}

fs::path OldFile(const fs::path& dir, int index) { return dir / ("homeward." + std::to_string(index) + ".log"); }

// Shifts homeward.log -> .1 -> .2 -> .3; the oldest falls off the end.
void Rotate(const fs::path& dir) {
    std::error_code ignored;
    for (int i = Log::kKeptOldFiles - 1; i >= 1; --i) {
        if (fs::exists(OldFile(dir, i), ignored)) fs::rename(OldFile(dir, i), OldFile(dir, i + 1), ignored);
    }
    if (fs::exists(dir / "homeward.log", ignored)) fs::rename(dir / "homeward.log", OldFile(dir, 1), ignored);
}

// Bytes from a bad file may be quoted in a line; raw control characters would break the line up or
// drive the terminal, so they are written as \xNN.
std::string EscapeControls(const std::string& text) {
    std::string out;
    for (unsigned char c : text) {
        if (c >= 0x20 && c != 0x7f) {
            out += static_cast<char>(c);
            continue;
        }
        char hex[5];
        std::snprintf(hex, sizeof hex, "\\x%02X", c);
        out += hex;
    }
    return out;
}

}  // namespace

void Log::Write(const std::string& raw) {
    const std::string line = EscapeControls(raw);
    if (State().verbose) std::fprintf(stderr, "%s\n", line.c_str());
    Keep(line);
}

void Log::Fault(const std::string& raw) {
    const std::string line = EscapeControls(raw);
    std::fprintf(stderr, "%s\n", line.c_str());
    Keep(line);
}

void Log::SetVerbose(bool verbose) { State().verbose = verbose; }

void Log::Keep(const std::string& line) {
    LogState& s = State();
    if (s.file) {
        std::fprintf(s.file, "%s\n", line.c_str());
        // A crash right after this line must still leave it on disk.
        std::fflush(s.file);
    }
    // A sink may add or remove sinks; walk a copy.
    std::map<int, Sink> sinks = s.sinks;
    for (auto& [handle, sink] : sinks) sink(line);
}

int Log::AddSink(Sink sink) {
    LogState& s = State();
    int handle = s.nextHandle++;
    s.sinks.emplace(handle, std::move(sink));
    return handle;
}

void Log::RemoveSink(int handle) { State().sinks.erase(handle); }

void Log::OpenFile(const std::string& dir) {
    CloseFile();
    std::error_code error;
    fs::create_directories(dir, error);
    Rotate(dir);
    fs::path path = fs::path(dir) / "homeward.log";
    State().file = std::fopen(path.c_str(), "w");
    if (!State().file) Fault("Could not open the log file " + path.string());
}

void Log::CloseFile() {
    LogState& s = State();
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
}

}  // namespace engine
