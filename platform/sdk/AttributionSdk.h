#pragma once
#include <string>
#include <vector>

namespace sdk {

// Stand-in for the mobile attribution SDK: a start with the application token and event
// tracking by event token. Process-wide; Reset for tests.
class AttributionSdk {
public:
    static void Reset();

    static void Start(const std::string& appToken);
    // Started and not switched off.
    static bool IsEnabled();
    static void SetEnabled(bool enabled);
    static void TrackEvent(const std::string& eventToken);

    static const std::vector<std::string>& trackedEvents();
};

}  // namespace sdk
