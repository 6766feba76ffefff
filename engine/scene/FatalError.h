#pragma once
#include <stdexcept>

namespace engine {

// A fault the run cannot go on from: level data the game cannot be played with (a scene of level 7,
// a table that does not read). Hooks let it through, and the runner ends the run with its message.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
