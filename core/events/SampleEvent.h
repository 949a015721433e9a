#pragma once
#include <string>

// Raised on the event bus with a name.
struct SampleEvent {
    std::string EventName;

    static SampleEvent e;  // the last value raised
    static void Trigger(const std::string& newName);
};
