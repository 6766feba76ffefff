#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// Plays the real `homeward` binary headless in a scratch folder and reads back what it left:
// exit code, standard error, the trace records and the dump.
class HomewardRun {
public:
    HomewardRun();
    ~HomewardRun();

    std::filesystem::path dir() const { return dir_; }
    std::filesystem::path storeDir() const { return dir_ / "store"; }
    // Writes the input script that the next Run passes with --input-script.
    void SetInputScript(const std::string& lines);
    // Runs `homeward --headless --trace … --dump … --store …` plus `args`.
    int Run(const std::string& args);

    const std::string& stderrText() const { return stderr_; }
    const std::vector<nlohmann::json>& trace() const { return trace_; }
    const nlohmann::json& dump() const { return dump_; }

    std::vector<nlohmann::json> Records(const std::string& kind) const;
    std::vector<std::string> EventNames() const;
    // Frame of the first event record with that name, or -1.
    long long FirstEventFrame(const std::string& name) const;
    bool HasLog(const std::string& fragment) const;
    std::vector<nlohmann::json> Samples() const { return Records("sample"); }

private:
    std::filesystem::path dir_;
    bool hasScript_ = false;
    std::string stderr_;
    std::vector<nlohmann::json> trace_;
    nlohmann::json dump_;
};
