#pragma once
#include <functional>
#include <string>

namespace engine {

// The one diagnostic log. Every line goes to stderr, to every registered sink (the trace adds
// one) and, once OpenFile was called, to homeward.log. There are no levels.
class Log {
  public:
    using Sink = std::function<void(const std::string&)>;

    static void Write(const std::string& line);

    // Returns a handle for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int handle);

    // Starts <dir>/homeward.log, keeping the previous three runs as homeward.1.log (newest) to
    // homeward.3.log. A folder that cannot be written leaves the file off; the log still works.
    static void OpenFile(const std::string& dir);
    static void CloseFile();

    static constexpr int kKeptOldFiles = 3;
};

}  // namespace engine
