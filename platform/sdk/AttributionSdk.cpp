#include "platform/sdk/AttributionSdk.h"

namespace sdk {
namespace {

struct State {
    bool started = false;
    bool enabled = true;
    std::string appToken;
    std::vector<std::string> events;
};

State& S() {
    static State state;
    return state;
}

}  // namespace

void AttributionSdk::Reset() { S() = State{}; }
void AttributionSdk::Start(const std::string& appToken) {
    S().appToken = appToken;
    S().started = true;
}
bool AttributionSdk::IsEnabled() { return S().started && S().enabled; }
void AttributionSdk::SetEnabled(bool enabled) { S().enabled = enabled; }
void AttributionSdk::TrackEvent(const std::string& eventToken) {
    if (IsEnabled()) S().events.push_back(eventToken);
}
const std::vector<std::string>& AttributionSdk::trackedEvents() { return S().events; }

}  // namespace sdk
