#pragma once
#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

namespace engine {

// Where a value sits in a file ("objects[3].children[1].components[0] (Sprite).color"), kept as a chain
// of steps back to the top of the file and written out only for a message: a load that goes well never
// builds the text, however deep the file nests.
// A step points at the place it was made from and at the text it names, so use it only while both live:
// pass `place.Key("children")` straight into a call, or name each step in turn. Keep() makes a copy for
// later (a reference bound after the whole build).
class Place {
public:
    Place() = default;  // the top of the file

    Place Key(std::string_view key) const { return {this, Step::Key, key, 0}; }
    Place Index(size_t index) const { return {this, Step::Index, {}, index}; }
    // The component kind an entry of a component list holds: "components[0] (Sprite)".
    Place Kind(std::string_view kind) const { return {this, Step::Kind, kind, 0}; }

    std::string str() const;
    // This place with its chain copied into `store`, sharing what earlier calls already copied. The
    // texts stay borrowed: field names and strings of the file, both alive until the build ends.
    const Place& Keep(std::deque<Place>& store) const;

private:
    enum class Step { Top, Key, Index, Kind };
    Place(const Place* parent, Step step, std::string_view text, size_t index)
        : parent_(parent), step_(step), text_(text), index_(index) {}
    void AppendTo(std::string& out) const;

    const Place* parent_ = nullptr;
    Step step_ = Step::Top;
    std::string_view text_;
    size_t index_ = 0;
    mutable const Place* kept_ = nullptr;  // the copy Keep() made, so siblings share their parents' copies
};

}  // namespace engine
