/*
 * Reads one control directly, or adds up to four direction controls into one 2D vector.
 */
#include "engine/input/InputBinding.h"

namespace engine {

InputBinding InputBinding::Control(const std::string& path) {
    InputBinding b;
    b.path_ = path;
    // The single control is stored as a nameless part, so Read can rely on parts_ having a front
    // element.
    b.parts_.push_back({"", InputControlPath(path)});
    return b;
}

InputBinding InputBinding::Composite2D(const std::string& up, const std::string& down, const std::string& left,
                                       const std::string& right) {
    InputBinding b;
    b.composite_ = true;
    const std::pair<const char*, const std::string*> named[] = {
        {"up", &up}, {"down", &down}, {"left", &left}, {"right", &right}};
    for (const auto& [name, path] : named)
        if (!path->empty()) b.parts_.push_back({name, InputControlPath(*path)});
    return b;
}

std::string InputBinding::Part(const std::string& part) const {
    for (const PartControl& p : parts_)
        if (composite_ && p.name == part) return p.control.path();
    return "";
}

InputReading InputBinding::Read() const {
    if (composite_) return ReadComposite();
    return parts_.front().control.Read();
}

InputReading InputBinding::ReadComposite() const {
    InputReading out;
    for (const PartControl& p : parts_) {
        InputReading r = p.control.Read();
        // Parts at rest are skipped so that they do not set the device. A tap already released has
        // value 0 but still passes on its press.
        if (r.value <= 0 && !r.pressedThisFrame) continue;
        if (p.name == "up") out.vector.y += r.value;
        if (p.name == "down") out.vector.y -= r.value;
        if (p.name == "left") out.vector.x -= r.value;
        if (p.name == "right") out.vector.x += r.value;
        out.held = out.held || r.held;
        out.pressedThisFrame = out.pressedThisFrame || r.pressedThisFrame;
        out.device = r.device;
        out.family = r.family;
    }
    // Up and right at 1 each give (1, 1) and a value of about 1.41; up and down together cancel to
    // 0 while held stays true.
    out.value = out.vector.Length();
    return out;
}

}  // namespace engine
