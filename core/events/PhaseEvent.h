#pragma once
#include <cstdint>

// Raised on the event bus with a phase number.
struct PhaseEvent {
    int32_t Phase = 0;

    static PhaseEvent e;  // the last value raised
    static void Trigger(int32_t phase);
};
