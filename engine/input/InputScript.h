#pragma once
#include <string>
#include <vector>

namespace engine {

// One line of an input script, without its time: `key down|up NAME`, `pad connect ps|xbox|other`,
// `pad disconnect`, `pad button NAME 0|1`, `pad axis NAME VALUE`, `touch down|move|up ID X Y`,
// `mouse move X Y`, `mouse down|up left|right X Y`. Positions are game pixels, as the UI sees them.
// Keys, mouse and touch go straight into the device state; pads go through an SDL virtual controller,
// so they arrive with the next event pump exactly as a real pad would.
class InputScript {
public:
    // Returns an error text, empty on success.
    static std::string Apply(const std::vector<std::string>& words);
    // What a line gets wrong that shows without playing it (an unknown device, a key name no keyboard
    // has), so a script fails when it loads rather than at the line's time. Empty when nothing shows.
    static std::string Check(const std::vector<std::string>& words);
    // Reads a line's time: a finite number of seconds. Returns an error text, empty on success.
    static std::string ParseTime(const std::string& word, double& seconds);
    // The whole script file; throws std::runtime_error naming it when it cannot be read or is far
    // larger than any script (a device given by mistake).
    static std::string ReadFile(const std::string& path);
};

}  // namespace engine
