#pragma once
#include <functional>
#include <string>

namespace engine {

enum class LocationServiceStatus { Stopped, Initializing, Running, Failed };

struct LocationInfo {
    double latitude = 0;
    double longitude = 0;
    double altitude = 0;
    double horizontalAccuracy = 0;
    double verticalAccuracy = 0;
    double timestamp = 0;
};

enum class PermissionAnswer { Granted, Denied, DeniedAndDontAskAgain };

// Stand-in for the device's location service and its runtime permission (see
// docs/engine-services.md): the user's location switch, a service that initialises for a set
// unscaled time after Start and then runs or fails, the last fix, and the permission with the
// answer the player gives when asked. Process-wide; Reset (at each World start) restores the
// defaults: switched on, permission not granted, a request answered Granted, the service
// running after 2 s.
class LocationService {
public:
    static void Reset();

    // --- the device, set by tests ---
    static void SetUserEnabled(bool enabled);
    // Seconds the service initialises after Start, then runs or fails.
    static void SetStartup(double initialisingSeconds, bool fails);
    static void SetLastData(const LocationInfo& info);
    static void SetPermissionGranted(const std::string& permission, bool granted);
    static void SetPermissionAnswer(PermissionAnswer answer);

    // --- what the game asks ---
    static bool isEnabledByUser();
    static void Start();
    static void Stop();
    static LocationServiceStatus status();
    static LocationInfo lastData();
    static bool HasUserAuthorizedPermission(const std::string& permission);
    // Asks the player; the answer comes at once (a granted answer also grants the permission).
    static void RequestUserPermission(const std::string& permission, const std::function<void(PermissionAnswer)>& answer);

    static int permissionRequestCount();
    static int startCount();
};

}  // namespace engine
