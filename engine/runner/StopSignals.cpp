#include "engine/runner/StopSignals.h"

#include <signal.h>

#include <csignal>
#include <initializer_list>

namespace engine {
namespace {

volatile std::sig_atomic_t stopSignal = 0;

void OnStop(int number) { stopSignal = number; }

}  // namespace

void StopSignals::Install() {
    stopSignal = 0;
    struct sigaction action {};
    action.sa_handler = OnStop;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    // Installed before SDL starts, which then leaves SIGINT and SIGTERM to us.
    for (int number : {SIGHUP, SIGQUIT, SIGTERM, SIGINT}) sigaction(number, &action, nullptr);
}

int StopSignals::received() { return stopSignal; }

}  // namespace engine
