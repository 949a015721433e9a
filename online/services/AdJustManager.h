#pragma once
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

    // Its own creation step, which replaces the singleton registration: it starts the SDK.
    void Awake() override;

    // With the SDK enabled and no preference "TutorialComplete" yet: reports the event and
    // creates the preference (its presence is the mark).
    void TutorialComplete();
    // Reports an advertisement attempt, every time, while the SDK is enabled.
    void AdButtonClick();
};
