#pragma once

// Marker base of every event-bus listener.
class TZEventListenerBase {
public:
    virtual ~TZEventListenerBase() = default;
};
