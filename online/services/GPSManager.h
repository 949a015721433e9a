#pragma once
#include <functional>

#include "core/singletons/MonoSingleton.h"
#include "platform/engine/LocationService.h"
#include "platform/engine/Routine.h"

// One location fix with the runtime permission: the answer comes through the callback (ok,
// latitude, longitude); (false, 0, 0) when the permission is refused, the user switched
// location off, or the service fails or is still initialising after 20 one-second waits.
class GPSManager : public MonoSingleton<GPSManager> {
public:
    using Callback = std::function<void(bool ok, double latitude, double longitude)>;
    static constexpr const char* FineLocation = "android.permission.ACCESS_FINE_LOCATION";
    static constexpr int MaxWaits = 20;

    // A new request replaces a pending callback.
    void GetGPSLocation(Callback callback);

    static const engine::LocationInfo& location() { return s_location; }

private:
    void StartFix();
    engine::Routine FixRoutine();
    static void Answer(bool ok, double latitude, double longitude);

    static inline engine::LocationInfo s_location;
    static inline Callback s_completeCallback;
};
