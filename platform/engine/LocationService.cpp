/*
 * Simulates a location service from one block of process-wide state, with no timer or thread
 * behind it. The setters change what the device would report, and Start only notes the time. The
 * status is worked out afresh from the clock whenever it is asked for. Permissions are kept apart
 * from the service: neither Start nor status looks at them or at the user's switch.
 */
#include "platform/engine/LocationService.h"

#include <set>

#include "platform/engine/Time.h"

namespace engine {
namespace {

struct State {
    bool userEnabled = true;
    double initialisingSeconds = 2;
    bool fails = false;
    LocationInfo last;
    std::set<std::string> granted;
    PermissionAnswer answer = PermissionAnswer::Granted;
    bool started = false;
    double startedAt = 0;
    int requests = 0;
    int starts = 0;
};

State s_state;

}  // namespace

// Also clears both counters and the granted permissions.
void LocationService::Reset() { s_state = State{}; }
void LocationService::SetUserEnabled(bool enabled) { s_state.userEnabled = enabled; }
void LocationService::SetStartup(double initialisingSeconds, bool fails) {
    s_state.initialisingSeconds = initialisingSeconds;
    s_state.fails = fails;
}
void LocationService::SetLastData(const LocationInfo& info) { s_state.last = info; }
void LocationService::SetPermissionGranted(const std::string& permission, bool granted) {
    if (granted) s_state.granted.insert(permission);
    else s_state.granted.erase(permission);
}
void LocationService::SetPermissionAnswer(PermissionAnswer answer) { s_state.answer = answer; }

bool LocationService::isEnabledByUser() { return s_state.userEnabled; }

void LocationService::Start() {
    // A second Start while started neither restarts the initialising time nor adds to the count;
    // after Stop, a new Start does both.
    if (s_state.started) return;
    s_state.started = true;
    s_state.startedAt = Time::unscaledTimeAsDouble();
    ++s_state.starts;
}

void LocationService::Stop() { s_state.started = false; }

LocationServiceStatus LocationService::status() {
    if (!s_state.started) return LocationServiceStatus::Stopped;
    // Started at 10 s with 2 s to initialise, the service is Initializing until the clock reads 12
    // s. Both settings are read here, so SetStartup also affects a service already started.
    if (Time::unscaledTimeAsDouble() - s_state.startedAt < s_state.initialisingSeconds)
        return LocationServiceStatus::Initializing;
    return s_state.fails ? LocationServiceStatus::Failed : LocationServiceStatus::Running;
}

LocationInfo LocationService::lastData() { return s_state.last; }

bool LocationService::HasUserAuthorizedPermission(const std::string& permission) {
    return s_state.granted.count(permission) > 0;
}

void LocationService::RequestUserPermission(const std::string& permission,
                                            const std::function<void(PermissionAnswer)>& answer) {
    ++s_state.requests;
    // Granted before the callback runs, so the callback already sees the permission. A denial
    // leaves an earlier grant in place.
    if (s_state.answer == PermissionAnswer::Granted) s_state.granted.insert(permission);
    if (answer) answer(s_state.answer);
}

int LocationService::permissionRequestCount() { return s_state.requests; }
int LocationService::startCount() { return s_state.starts; }

}  // namespace engine
