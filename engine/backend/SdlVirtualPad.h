#pragma once
#include <string>

#include "engine/platform/VirtualPad.h"

namespace engine::backend {

// A scripted game controller: an SDL virtual joystick that looks like a real pad (a DualShock 4 or an
// Xbox 360 pad by vendor and product id), so SDL's own detection decides its family and it arrives
// through the ordinary controller events. One at a time. Every call returns an error text, empty on
// success. The SDL platform's virtual pad.
class SdlVirtualPad : public VirtualPad {
public:
    // kind: "ps", "xbox" or "other".
    std::string Connect(const std::string& kind) override;
    std::string Disconnect() override;
    // SDL button names ("a", "start", "dpup", …).
    std::string SetButton(const std::string& button, bool down) override;
    // SDL axis names; sticks -1..1 (y down), triggers 0..1.
    std::string SetAxis(const std::string& axis, float value) override;
    bool connected() const override;
};

}  // namespace engine::backend
