/*
 * Each object owns a scratch folder and plays the game there through the shell, then parses the
 * trace and dump into memory. The query methods filter that parsed trace, so they find nothing
 * before the first Run and reflect the latest one after it. The store folder survives between runs
 * of one object, so saves carry over.
 */
#include "tests/scenario/HomewardRun.h"

#include <sys/wait.h>
#include <unistd.h>
#include <atomic>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "tests/TestFiles.h"

namespace fs = std::filesystem;

HomewardRun::HomewardRun() {
    static std::atomic<int> counter{0};
    // The process id separates parallel test processes, the counter separates objects within one.
    dir_ = fs::temp_directory_path() / ("homeward-run-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    fs::remove_all(dir_);
    fs::create_directories(storeDir());
}

HomewardRun::~HomewardRun() {
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    fs::remove_all(dir_, ignored);
}

void HomewardRun::SetInputScript(const std::string& lines) {
    std::ofstream(dir_ / "input.txt") << lines;
    hasScript_ = true;
}

int HomewardRun::Run(const std::string& args) {
    // Without this, a run that dies early would be read with the previous run's results.
    fs::remove(dir_ / "trace.jsonl");
    fs::remove(dir_ / "dump.json");
    std::string cmd = std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ") + HOMEWARD_BINARY +
                      " --headless --trace " + (dir_ / "trace.jsonl").string() + " --dump " +
                      (dir_ / "dump.json").string() + " --store " + storeDir().string() + " " + args;
    if (hasScript_) cmd += " --input-script " + (dir_ / "input.txt").string();
    cmd += " 2>" + (dir_ / "stderr.txt").string();
    int status = std::system(cmd.c_str());
    stderr_ = ReadFile(dir_ / "stderr.txt");
    trace_.clear();
    std::istringstream lines(ReadFile(dir_ / "trace.jsonl"));
    for (std::string line; std::getline(lines, line);)
        if (!line.empty()) trace_.push_back(nlohmann::json::parse(line));
    std::string dumpText = ReadFile(dir_ / "dump.json");
    // Parsing empty text would throw, so an empty dump becomes a null value.
    dump_ = dumpText.empty() ? nlohmann::json() : nlohmann::json::parse(dumpText);
    // system() returns a wait status: exit code 3 arrives as 768 and is unpacked here.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::vector<nlohmann::json> HomewardRun::Records(const std::string& kind) const {
    std::vector<nlohmann::json> out;
    for (const auto& r : trace_)
        if (r.value("kind", "") == kind) out.push_back(r);
    return out;
}

std::vector<std::string> HomewardRun::EventNames() const {
    std::vector<std::string> out;
    for (const auto& r : Records("event")) out.push_back(r.value("name", ""));
    return out;
}

long long HomewardRun::FirstEventFrame(const std::string& name) const {
    for (const auto& r : Records("event"))
        if (r.value("name", "") == name) return r.value("frame", -1LL);
    return -1;
}

bool HomewardRun::HasLog(const std::string& fragment) const {
    for (const auto& r : Records("log"))
        if (r.value("line", "").find(fragment) != std::string::npos) return true;
    return false;
}
