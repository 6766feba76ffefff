#pragma once

namespace engine {

// Counts every change to what a binding can read: a key, button, axis, finger or mouse position, the
// device used last, pads coming and going, and the edges a new frame turns over. While the count
// stands, every binding reads what it read before, so actions need not read them again.
class InputChanges {
public:
    static void Note() { ++count_; }
    static unsigned long long count() { return count_; }

private:
    inline static unsigned long long count_ = 1;
};

}  // namespace engine
