#pragma once
#include <nlohmann/json.hpp>

// The state block of trace samples and the dump: what a tester needs to follow a run.
// Enumerations are written by name; managers missing from the scene leave their keys out.
class GameTraceState {
public:
    static nlohmann::json Collect();
};
