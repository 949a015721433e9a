#pragma once
#include "core/singletons/MonoSingleton.h"

// The advertisement-mediation SDK's start with the player's consent answers, and the stored
// agreement to targeted advertising.
class AdsManager : public MonoSingleton<AdsManager> {
public:
    static constexpr const char* playerprefs_targetADAgree = "IsTargetADAgree";
    // The SDK's application key (a build setting).
    static constexpr const char* APP_KEY = "a1b2c3d4e";

    // Its own creation step: the manager is not registered as a kept singleton and lives as
    // long as its scene object.
    void Awake() override {}

    // Once per process: passes the consent flag (the country needs the stricter rules) and,
    // with targeted advertising agreed, the age segment, then starts the SDK.
    void Init();

    bool IsTargetADAgree() const;
    // Stores the agreement; a change starts the SDK when it has not started yet, else an
    // agreement sets the age segment.
    void IsTargetADAgree(bool agree);

    static bool isInit() { return m_isInit; }

private:
    void SetAgeSegment();

    static inline bool m_isInit = false;
};
