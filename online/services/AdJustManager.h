#pragma once
#include <cstdint>

#include "core/singletons/MonoSingleton.h"

// The mobile attribution SDK: started when the manager is created; reports the first
// completion of the tutorial once per install.
class AdJustManager : public MonoSingleton<AdJustManager> {
public:
    static constexpr const char* playerprefs_TutorialComplete = "TutorialComplete";
    // The SDK's application token and the tutorial-completed event token (build settings).
    static constexpr const char* AppToken = "w1h2i3s4k5a6";
    static constexpr const char* Tutorial_Completed = "t7c8d9";
    static constexpr const char* Ad_Button_Click = "a4d5b6";
    static constexpr const char* Login_Event = "l1o2g3";

    // Its own creation step, which replaces the singleton registration: it starts the SDK.
    void Awake() override;

    // With the SDK enabled and no preference "TutorialComplete" yet: reports the event and
    // creates the preference (its presence is the mark).
    void TutorialComplete();
    // Reports an advertisement attempt, every time, while the SDK is enabled.
    void AdButtonClick();
    // Reports a login when the account's player ID differs from the one reported last.
    void Login();
    // Forgets the reported player ID, so that the next Login reports again.
    void Clear() { m_savePID = 0; }

private:
    int64_t m_savePID = 0;
};
