#include "app/StopSignal.h"

#include <signal.h>

#include <csignal>

namespace kb::app {

namespace {

// A signal handler may only set a flag of this type; this one is the process's stop request.
volatile std::sig_atomic_t received = 0;

extern "C" void OnStopSignal(int signal) {
    received = signal;
}

}  // namespace

void StopSignal::Install() {
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

int StopSignal::Received() {
    return received;
}

void StopSignal::Reset() {
    received = 0;
}

}  // namespace kb::app
