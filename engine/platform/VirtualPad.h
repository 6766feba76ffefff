#pragma once
#include <string>

namespace engine {

// A scripted game controller for input scripts: it arrives through the same events as a real pad.
// One at a time. Every call returns an error text, empty on success.
class VirtualPad {
public:
    virtual ~VirtualPad() = default;

    // kind: "ps", "xbox" or "other".
    virtual std::string Connect(const std::string& kind) = 0;
    virtual std::string Disconnect() = 0;
    // Button names "a", "start", "dpup", …
    virtual std::string SetButton(const std::string& button, bool down) = 0;
    // Sticks -1..1 (y down), triggers 0..1.
    virtual std::string SetAxis(const std::string& axis, float value) = 0;
    virtual bool connected() const = 0;
};

}  // namespace engine
