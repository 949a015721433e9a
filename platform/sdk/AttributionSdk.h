#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace sdk {

// The application secret: an identifier and four numbers. Handed to the SDK, never shown.
struct AttributionSecret {
    int64_t secretId = 0;
    std::array<int64_t, 4> info{};
};

// The SDK's start configuration.
struct AttributionConfig {
    std::string appToken;
    std::string environment = "production";
    bool allowSuppressLogLevel = true;
    std::string logLevel = "suppress";
    bool sendInBackground = false;
    bool eventBufferingEnabled = false;
    bool launchDeferredDeeplink = true;
    AttributionSecret secret;
};

struct AttributionEvent {
    std::string token;
    std::vector<std::pair<std::string, std::string>> callbackParameters;
};

// Stand-in for the mobile attribution SDK: the start with its configuration, an enabled
// switch, event tracking with parameters, pause and resume. Prints "attribution: ..." lines
// (the token of each event; never the secret). Process-wide; Reset for tests.
class AttributionSdk {
public:
    static void Reset();

    static void Start(const AttributionConfig& config);
    // Started and not switched off.
    static bool IsEnabled();
    static void SetEnabled(bool enabled);
    // Dropped while the SDK is not enabled.
    static void TrackEvent(const AttributionEvent& event);
    static void OnPause();
    static void OnResume();

    static const AttributionConfig& config();
    static const std::vector<AttributionEvent>& events();
    // The tokens of the tracked events, in order.
    static std::vector<std::string> trackedEvents();
    static bool paused();
};

}  // namespace sdk
