#pragma once
#include <functional>
#include <string>

namespace engine {

// The one diagnostic log. Every line goes to every registered sink (the trace adds one) and, once
// OpenFile was called, to homeward.log. The terminal gets only the lines that report a fault, so a
// player who starts the game from a shell sees what went wrong and not the game's running notes;
// SetVerbose(true) puts every line there.
class Log {
public:
    using Sink = std::function<void(const std::string&)>;

    // A note on what the game is doing.
    static void Write(const std::string& line);
    // Something went wrong: a missing or unreadable file, a device that failed, bad data.
    static void Fault(const std::string& line);
    static void SetVerbose(bool verbose);

    // Returns a handle for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int handle);

    // Starts <dir>/homeward.log, keeping the previous three runs as homeward.1.log (newest) to
    // homeward.3.log. A folder that cannot be written leaves the file off; the log still works.
    static void OpenFile(const std::string& dir);
    static void CloseFile();

    static constexpr int kKeptOldFiles = 3;

private:
    // The log file and the sinks.
    static void Keep(const std::string& line);
};

}  // namespace engine
