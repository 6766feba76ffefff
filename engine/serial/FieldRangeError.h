#pragma once
#include <stdexcept>
#include <string>

namespace engine {

// A field read from a file holds a value its component cannot take (a particle count that would
// fill memory). Thrown from Reflect; the loader adds the file and the place.
class FieldRangeError : public std::runtime_error {
public:
    FieldRangeError(const std::string& field, const std::string& problem)
        : std::runtime_error(problem), field_(field) {}
    const std::string& field() const { return field_; }

private:
    std::string field_;
};

}  // namespace engine
