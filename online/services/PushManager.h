#pragma once
#include <functional>
#include <string>

#include "core/singletons/MonoSingleton.h"

// The game's local notifications: whenever the player leaves the game, a fresh set is scheduled
// (offline earnings full once the tutorial is far enough, a daily reminder at 09:00 on the next
// three days, a come-back reminder a day later); coming back, and the start, cancel them all.
class PushManager : public MonoSingleton<PushManager> {
public:
    // What the scheduling reads of the game above the services (the tutorial, the collection);
    // the game installs it. Unset: the tutorial is not far enough and there is no bonus.
    struct GameFacts {
        std::function<bool()> isChapter2Complete;
        std::function<int()> offlineEarningBonusMinutes;
    };
    static void InstallGameFacts(GameFacts facts);

    static constexpr int DailyHour = 9;
    static constexpr double ComeBackDelaySec = 86400;

    std::string channel_id = "Defalut";
    int pushid_callback = 1000;
    bool bIsFirst = true;
    bool m_isMakePush = false;

    void Start() override { ClearPush(); }
    void OnApplicationPause(bool paused) override;

    // Cancels every scheduled and shown notification.
    void ClearPush();
    // Cancels everything, then schedules the set.
    void MakePush();
    // One notification remainTime seconds from now; nothing for 0 or less.
    void PlayPush(double remainTime, const std::string& title, const std::string& message, int id);
    void Return() { ClearPush(); }
};
