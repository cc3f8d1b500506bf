#include "app/StopSignal.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace kb::app {

namespace {

// A signal handler may only set a flag of this type; this one is the process's stop request.
volatile std::sig_atomic_t received = 0;
// The two ends of a pipe the handler writes one byte into: a poll on the reading end cannot miss
// a signal that comes between its check of `received` and its wait.
int wake[2] = {-1, -1};

extern "C" void OnStopSignal(int signal) {
    received = signal;
    if (wake[1] >= 0) {
        int saved = errno;
        [[maybe_unused]] auto written = ::write(wake[1], "!", 1);
        errno = saved;
    }
}

}  // namespace

void StopSignal::Install() {
    if (wake[0] < 0 && ::pipe(wake) == 0)
        for (int end : wake) {
            ::fcntl(end, F_SETFD, FD_CLOEXEC);
            ::fcntl(end, F_SETFL, O_NONBLOCK);
        }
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
    char drained[64];
    while (wake[0] >= 0 && ::read(wake[0], drained, sizeof drained) > 0) {
    }
}

int StopSignal::WakeFd() {
    return wake[0];
}

}  // namespace kb::app
