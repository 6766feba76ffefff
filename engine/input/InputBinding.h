#pragma once
#include <string>
#include <vector>

#include "engine/input/InputControlPath.h"
#include "engine/input/InputReading.h"

namespace engine {

// One binding of an action: a single control, or a 2D-vector composite whose parts ("up", "down",
// "left", "right") each name a control or are left empty. A composite part contributes its analog
// value (1 for a key, the stick's deflection past the dead zone for a stick direction).
class InputBinding {
public:
    static InputBinding Control(const std::string& path);
    static InputBinding Composite2D(const std::string& up, const std::string& down, const std::string& left,
                                    const std::string& right);

    bool isComposite() const { return composite_; }
    // The control path of a single binding; empty for a composite.
    const std::string& path() const { return path_; }
    // A composite's part path ("" when the part is unbound or the name is not a part).
    std::string Part(const std::string& part) const;

    InputReading Read() const;

private:
    struct PartControl {
        std::string name;
        InputControlPath control;
    };
    InputReading ReadComposite() const;

    bool composite_ = false;
    std::string path_;
    std::vector<PartControl> parts_;
};

}  // namespace engine
