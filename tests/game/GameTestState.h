#pragma once

// The game keeps process-wide state (the world, clocks, tweens, input, the bus, the store);
// every scene-building fixture starts and ends from the same clean slate.
class GameTestState {
public:
    // Clears everything, points the assets at the source tree and installs the input and tween hooks.
    static void Begin(bool touch);
    static void End();
};
