#pragma once
#include <string>

namespace engine::backend {

// A scripted game controller: an SDL virtual joystick that looks like a real pad (a DualShock 4 or an
// Xbox 360 pad by vendor and product id), so SDL's own detection decides its family and it arrives
// through the ordinary controller events. One at a time. Every call returns an error text, empty on
// success. No SDL types here: the input script uses it.
class SdlVirtualPad {
public:
    // kind: "ps", "xbox" or "other".
    static std::string Connect(const std::string& kind);
    static std::string Disconnect();
    // SDL button names ("a", "start", "dpup", …).
    static std::string SetButton(const std::string& button, bool down);
    // SDL axis names; sticks -1..1 (y down), triggers 0..1.
    static std::string SetAxis(const std::string& axis, float value);
    static bool connected();
};

}  // namespace engine::backend
