/*
 * Keeps one process-wide record of an attribution SDK: Start stores the configuration, and
 * TrackEvent appends events in memory while the SDK is started and enabled, logging each token.
 */
#include "platform/sdk/AttributionSdk.h"

#include "platform/engine/Log.h"

namespace sdk {
namespace {

struct State {
    bool started = false;
    bool enabled = true;
    bool paused = false;
    AttributionConfig config;
    std::vector<AttributionEvent> events;
};

State& S() {
    static State state;
    return state;
}

}  // namespace

void AttributionSdk::Reset() { S() = State{}; }

void AttributionSdk::Start(const AttributionConfig& config) {
    S().config = config;
    S().started = true;
    engine::Log::Info("attribution: started (" + config.environment + ")");
}

// The two flags are independent: SetEnabled(false) before Start still holds after it.
bool AttributionSdk::IsEnabled() { return S().started && S().enabled; }
void AttributionSdk::SetEnabled(bool enabled) { S().enabled = enabled; }

void AttributionSdk::TrackEvent(const AttributionEvent& event) {
    if (!IsEnabled()) return;
    S().events.push_back(event);
    engine::Log::Info("attribution: " + event.token);
}

// Records the state only; events are still tracked while paused.
void AttributionSdk::OnPause() {
    S().paused = true;
    engine::Log::Info("attribution: paused");
}

void AttributionSdk::OnResume() {
    S().paused = false;
    engine::Log::Info("attribution: resumed");
}

const AttributionConfig& AttributionSdk::config() { return S().config; }
// The live list, not a copy: it grows with later events, and Reset empties it.
const std::vector<AttributionEvent>& AttributionSdk::events() { return S().events; }
bool AttributionSdk::paused() { return S().paused; }

std::vector<std::string> AttributionSdk::trackedEvents() {
    std::vector<std::string> tokens;
    for (const AttributionEvent& event : S().events) tokens.push_back(event.token);
    return tokens;
}

}  // namespace sdk
