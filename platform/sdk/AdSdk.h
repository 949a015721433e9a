#pragma once
#include <optional>
#include <string>

namespace sdk {

// Stand-in for the advertisement-mediation SDK, as far as its start goes: the consent flag,
// the user segment's age and the start with the application key. Process-wide; Reset for tests.
class AdSdk {
public:
    static void Reset();

    static void SetConsent(bool consent);
    static void SetSegmentAge(int age);
    // Starts the SDK for rewarded video and interstitial advertisements.
    static void Init(const std::string& appKey);

    static bool isInitialized();
    static bool consent();
    static std::optional<int> segmentAge();
    static int initCount();
};

}  // namespace sdk
