#pragma once
#include <functional>

#include "engine/runner/RunOptions.h"

namespace engine {

// Runs the program: opens the store, log, trace and video, loads the first scene and steps frames
// until the window closes or the frame/second budget is spent. Returns the process exit code.
class Runner {
public:
    // Called once when the store, log and trace are open and before the window opens and the first
    // scene loads: the game installs its trace hooks, fills in display settings it keeps, and returns
    // the scene to load when none was asked for.
    using GameSetup = std::function<std::string(RunOptions&)>;
    static int Run(const RunOptions& options, const GameSetup& setup);
};

}  // namespace engine
