#pragma once
#include <functional>

#include "core/singletons/MonoSingleton.h"

// The social-network SDK's start-up, which the title waits for, and its app-activation report.
class FacebookManager : public MonoSingleton<FacebookManager> {
public:
    using InitCompleteDelegate = std::function<void()>;

    // When the SDK is already started: reports an app activation and answers true; the callback
    // is not used. Otherwise keeps the callback, starts the SDK and answers whether it is started
    // now. When the start ends, an activation is reported and the kept callback is called.
    bool Init(InitCompleteDelegate initCompleteDelegate);

private:
    void InitCallback();
    // The SDK covering the game pauses game time; showing it again resumes it.
    static void OnHideUnity(bool isGameShown);

    InitCompleteDelegate m_initCompleteDelegate;
};
