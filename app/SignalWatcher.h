#pragma once
#include <atomic>

// Turns Ctrl-C, SIGTERM and SIGHUP into a request to quit: the runner ends its run through the
// application-quit path (everything saved), then ends with the signal's usual status
// (ReRaise). The signals are blocked in every thread and taken by a watcher thread of their
// own, which also cancels pending HTTP requests so that no frame waits on them. A second signal
// ends the process at once, but between file writes: a round of writes under way (the quit's
// included) is finished first.
//
// Made before any other thread starts, so that every thread inherits the blocked signals.
class SignalWatcher {
public:
    SignalWatcher();
    SignalWatcher(const SignalWatcher&) = delete;
    SignalWatcher& operator=(const SignalWatcher&) = delete;

    // The signal received, 0 while none.
    int received() const { return received_.load(std::memory_order_acquire); }
    // Ends the process as the received signal does by default; returns when none was received.
    void ReRaise() const;

private:
    std::atomic<int> received_{0};
};
