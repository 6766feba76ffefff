#pragma once
#include <string>

#include "engine/runner/RunOptions.h"

// Connects the game to the runner: the trace sees every bus event and the game's state block,
// the window opens as the player last set it, and a plain start picks the first scene.
class GameBoot {
public:
    static std::string Setup(engine::RunOptions& options);
};
