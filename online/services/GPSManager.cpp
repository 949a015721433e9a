/*
 * Takes one location fix in a coroutine and answers through a shared callback. GetGPSLocation asks
 * for the permission when it is not yet held, and FixRoutine then polls the service once a second,
 * answers and stops it.
 */
#include "online/services/GPSManager.h"

#include <utility>

using engine::LocationService;
using engine::LocationServiceStatus;

void GPSManager::GetGPSLocation(Callback callback) {
    s_completeCallback = std::move(callback);
    if (LocationService::HasUserAuthorizedPermission(FineLocation)) {
        StartFix();
        return;
    }
    LocationService::RequestUserPermission(FineLocation, [this](engine::PermissionAnswer answer) {
        if (answer == engine::PermissionAnswer::Granted)
            StartFix();
        else
            Answer(false, 0, 0);
    });
}

void GPSManager::StartFix() { StartCoroutine(FixRoutine()); }

void GPSManager::Answer(bool ok, double latitude, double longitude) {
    if (s_completeCallback) s_completeCallback(ok, latitude, longitude);
}

engine::Routine GPSManager::FixRoutine() {
    // Checked before Start, so this early return has no service to stop.
    if (!LocationService::isEnabledByUser()) {
        Answer(false, 0, 0);
        co_return;
    }
    LocationService::Start();
    int waits = MaxWaits;
    while (LocationService::status() == LocationServiceStatus::Initializing && waits > 0) {
        co_await engine::WaitForSeconds(1.0f);
        --waits;
    }
    // Each wait takes one off the 20: a service ready after three leaves 17, and reaching 0 counts
    // as a failure.
    if (waits > 0 && LocationService::status() != LocationServiceStatus::Failed) {
        // Saved before the answer, so location() already holds the new fix when the callback runs.
        s_location = LocationService::lastData();
        Answer(true, s_location.latitude, s_location.longitude);
    } else {
        Answer(false, 0, 0);
    }
    // Stopped on every path: a service left running drains the battery for nothing.
    LocationService::Stop();
}
