/*
 * Refuses each pad command with the same fixed sentence, whatever pad, button or axis is named,
 * and keeps no state, so it reports no connection even after Connect.
 */
#pragma once
#include "engine/platform/VirtualPad.h"

namespace engine {

// No scripted pads: every call says so.
class NullVirtualPad : public VirtualPad {
public:
    std::string Connect(const std::string&) override { return kNone; }
    std::string Disconnect() override { return kNone; }
    std::string SetButton(const std::string&, bool) override { return kNone; }
    std::string SetAxis(const std::string&, float) override { return kNone; }
    bool connected() const override { return false; }

private:
    static constexpr const char* kNone = "this platform has no virtual pads";
};

}  // namespace engine
