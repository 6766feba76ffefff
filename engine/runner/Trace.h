#pragma once
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

// The JSON-lines record of a run that scenario tests read: every record has `t` (scaled game
// seconds), `frame` and `kind` ("event", "log", "scene", "sample").
class Trace {
public:
    // Starts writing to `path`; an empty path turns the trace off. Throws std::runtime_error if it cannot be opened.
    static void Open(const std::string& path);
    // False when a record could not be written (a full disk, a file that went away).
    static bool Close();
    static bool enabled();

    static void Event(const std::string& name, const std::string& payload);
    static void Log(const std::string& line);
    static void Scene(const std::string& name);
    // Writes a `sample` record with the state block.
    static void Sample();

    // The game supplies the state block a tester needs (the figure's x, states, meters …).
    static void SetStateProvider(std::function<nlohmann::json()> provider);
    static nlohmann::json State();
};

}  // namespace engine
