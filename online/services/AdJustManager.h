#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/singletons/MonoSingleton.h"

// The tokens of the attribution SDK (build settings): the application token and one event
// token per event.
struct CRefAdjust {
    std::string AppToken;
    std::string Registered;
    std::string Login;
    std::string Tutorial_Completed;
    std::string Ad_Button_Click;
    std::string Revenue;
};

// The mobile attribution SDK: started when the manager is created; reports a login whenever the
// player ID changed, the first completion of the tutorial, every advertisement attempt, and on
// request a registration and a revenue event.
class AdJustManager : public MonoSingleton<AdJustManager> {
public:
    static constexpr const char* playerprefs_TutorialComplete = "TutorialComplete";

    // Its own creation step, which replaces the singleton registration: it keeps the manager
    // across scene loads and starts the SDK.
    void Awake() override;
    void OnApplicationPause(bool paused) override;

    // With the SDK enabled and no preference "TutorialComplete" yet: reports the event and
    // creates the preference (its presence is the mark).
    void TutorialComplete();
    // Reports an advertisement attempt, every time.
    void AdButtonClick();
    // Reports a login when the account's player ID differs from the one reported last.
    void Login();
    void FirstLogin(int64_t pid);
    void Revenue();
    // Forgets the reported player ID, so that the next Login reports again.
    void Clear() { m_savePID = 0; }
    // No tracking-authorisation request on this platform: onEnd runs at once.
    void PlayAppTrackingAuthorisationWrapper(const std::function<void()>& onEnd) {
        if (onEnd) onEnd();
    }

    const std::string& AppTokenData() const;
    const std::string& RegisteredData() const;
    const std::string& LoginData() const;
    const std::string& TutorialCompletedData() const;
    const std::string& AdButtonClickData() const;
    const std::string& RevenueData() const;

    // The built tokens (WHISK_ATTRIBUTION_APP_TOKEN, WHISK_ATTRIBUTION_EVENT_TOKENS).
    static CRefAdjust BuiltTokens();

private:
    void Init();
    void InitRefData();
    // Tracks an event with the token when the SDK is enabled.
    static void Track(const std::string& token, std::vector<std::pair<std::string, std::string>> parameters = {});

    std::optional<CRefAdjust> m_refAdjust;
    int64_t m_savePID = 0;
};
