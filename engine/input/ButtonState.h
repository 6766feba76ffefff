#pragma once

namespace engine {

// One button-like control. Changes arrive between frames; BeginFrame turns them into this frame's
// edges, so a tap that goes down and up before the frame still reads as pressed and released.
struct ButtonState {
    bool held = false;
    bool pressedThisFrame = false;
    bool releasedThisFrame = false;
    bool pressedPending = false;
    bool releasedPending = false;

    void Set(bool down) {
        if (down == held) return;
        held = down;
        if (down) pressedPending = true;
        else releasedPending = true;
    }
    void BeginFrame() {
        pressedThisFrame = pressedPending;
        releasedThisFrame = releasedPending;
        pressedPending = false;
        releasedPending = false;
    }
};

}  // namespace engine
