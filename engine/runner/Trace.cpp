/*
 * Turns each report into one line of JSON in a single stream shared by the whole process. Event,
 * Log, Scene and Sample build a record and pass it to Write, which adds the time and frame and
 * drops it when no file is open.
 */
#include "engine/runner/Trace.h"

#include <fstream>
#include <stdexcept>

#include "engine/time/Time.h"

namespace engine {
namespace {

std::ofstream out;
std::function<nlohmann::json()> stateProvider;

void Write(nlohmann::json record) {
    if (!out.is_open()) return;
    record["t"] = Time::time();
    record["frame"] = Time::frameCount();
    // Invalid UTF-8 in a payload or log line becomes the replacement character; the default
    // handler would throw here.
    out << record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
}

}  // namespace

void Trace::Open(const std::string& path) {
    Close();
    if (path.empty()) return;
    out.open(path, std::ios::out | std::ios::trunc);
    if (!out) throw std::runtime_error("cannot open trace file " + path);
}

bool Trace::Close() {
    if (!out.is_open()) return true;
    out.close();
    // Read after close, so a failed final flush counts as well as an earlier failed write.
    bool written = !out.fail();
    out.clear();
    return written;
}

bool Trace::enabled() { return out.is_open(); }

void Trace::Event(const std::string& name, const std::string& payload) {
    Write({{"kind", "event"}, {"name", name}, {"payload", payload}});
}

void Trace::Log(const std::string& line) { Write({{"kind", "log"}, {"line", line}}); }

void Trace::Scene(const std::string& name) { Write({{"kind", "scene"}, {"name", name}}); }

// The state is built only when there is a trace to write it to.
void Trace::Sample() {
    if (!enabled()) return;
    Write({{"kind", "sample"}, {"state", State()}});
}

void Trace::SetStateProvider(std::function<nlohmann::json()> provider) { stateProvider = std::move(provider); }

nlohmann::json Trace::State() { return stateProvider ? stateProvider() : nlohmann::json::object(); }

}  // namespace engine
