#pragma once

namespace kb::app {

// SIGINT and SIGTERM ask the game to stop after the frame it is in, so that it leaves as on a
// clean exit, its progress saved, instead of dying in the middle of a frame.
class StopSignal {
public:
    // Installs the handlers for the rest of the process.
    static void Install();
    // The signal that asked to stop, or 0.
    static int Received();
    // Forgets a received signal (for tests).
    static void Reset();
    // Becomes readable when a stop signal comes, so that a wait for input can end at once; -1
    // before Install.
    static int WakeFd();
};

}  // namespace kb::app
