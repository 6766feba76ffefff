#pragma once

namespace engine {

// A closed terminal (SIGHUP), SIGQUIT, SIGTERM and Ctrl+C (SIGINT) end the run in order: the loop
// stops after the frame and the store, dump and trace are written as on a normal exit. A second
// signal of the same kind acts as it would without the game, so a stuck run can still be killed.
class StopSignals {
public:
    static void Install();
    // The signal that asked the run to stop, or 0.
    static int received();
};

}  // namespace engine
