#pragma once
#include <stdexcept>
#include <string>

namespace engine {

// A malformed scene, prefab, clip, table or settings file. what() is one line:
// "<file>: <place in the file>: <what is wrong>".
class SceneError : public std::runtime_error {
public:
    SceneError(const std::string& file, const std::string& place, const std::string& problem)
        : std::runtime_error(file + ": " + (place.empty() ? "" : place + ": ") + problem) {}
};

}  // namespace engine
