#pragma once
#include <string>

namespace engine {

// Facts about the device the game reports (the support mail). Headless, they are fixed texts
// a test or the runner may replace; Reset puts the defaults back.
class SystemInfo {
public:
    static constexpr const char* DefaultDeviceModel = "Whisk Headless Device";
    static constexpr const char* DefaultOperatingSystem = "Android OS 13 / API-33";

    static const std::string& deviceModel();
    static const std::string& operatingSystem();
    static void SetDeviceModel(std::string model);
    static void SetOperatingSystem(std::string system);
    static void Reset();
};

}  // namespace engine
