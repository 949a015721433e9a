/*
 * A detached thread waits for the quit signals and shares only the atomic received_ with the rest
 * of the program.
 */
#include "SignalWatcher.h"

#include <pthread.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "platform/engine/AtomicFile.h"
#include "platform/web/HttpClient.h"

namespace {

sigset_t QuitSignals() {
    sigset_t set;
    sigemptyset(&set);
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&set, signal);
    return set;
}

}  // namespace

SignalWatcher::SignalWatcher() {
    const sigset_t set = QuitSignals();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
    // The thread uses this and never ends, so the watcher must live as long as the process.
    std::thread([this, set] {
        for (;;) {
            int signal = 0;
            if (sigwait(&set, &signal) != 0) continue;
            int none = 0;
            // Only the first signal finds 0 and is stored; a later one ends the process, with
            // status 130 for SIGINT (128 + 2).
            if (!received_.compare_exchange_strong(none, signal, std::memory_order_acq_rel)) {
                // Not in the middle of a write: every file stays whole.
                const auto hold = engine::AtomicFile::HoldWrites();
                _exit(128 + signal);
            }
            web::HttpClient::CancelAll();
        }
    }).detach();
}

void SignalWatcher::ReRaise() const {
    const int signal = received();
    if (signal == 0) return;
    std::signal(signal, SIG_DFL);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    // While blocked, a raised signal would only stay pending.
    pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
    raise(signal);
}
