#pragma once
#include <string>

#include "engine/runner/RunOptions.h"

// Connects the game to the runner: the trace sees every bus event and the game's state block,
// and a plain start picks the first scene.
class GameBoot {
public:
    static std::string Setup(const engine::RunOptions& options);
};
