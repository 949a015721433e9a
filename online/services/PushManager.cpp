/*
 * Schedules the reminders when the application is paused and cancels them when it resumes.
 * MakePush clears the old set, then hands each reminder to PlayPush, which turns a delay in
 * seconds into a fire time. Facts installed from outside decide whether the offline-earnings
 * reminder belongs to the set.
 */
#include "online/services/PushManager.h"

#include <utility>

#include "core/formatting/LocalizeUtility.h"
#include "platform/android/LocalNotifications.h"
#include "platform/engine/Clock.h"
#include "refdata/DataManager.h"

namespace {

PushManager::GameFacts& Facts() {
    // A function-local static is made on first use, so installing the facts does not depend on the
    // order in which globals start.
    static PushManager::GameFacts facts;
    return facts;
}

}  // namespace

void PushManager::InstallGameFacts(GameFacts facts) { Facts() = std::move(facts); }

void PushManager::OnApplicationPause(bool paused) {
    if (paused)
        MakePush();
    else
        ClearPush();
}

void PushManager::ClearPush() { android::LocalNotifications::CancelAllNotifications(); }

void PushManager::MakePush() {
    ClearPush();
    android::LocalNotifications::RegisterChannel({channel_id, "Defalut", "Default desc", 4});
    // IDs run on from the default 1000. With the offline reminder they are 1000, then 1001 to 1003
    // for the days and 1004 for the come-back; without it, 1000 to 1002 and then 1003.
    int next = pushid_callback;
    if (Facts().isChapter2Complete && Facts().isChapter2Complete()) {
        const int bonus = Facts().offlineEarningBonusMinutes ? Facts().offlineEarningBonusMinutes() : 0;
        const int minutes = Singleton<DataManager>::Instance().GetCommonConfig<int>("OfflineRevenumMaxTimeMin") + bonus;
        PlayPush(minutes * 60.0, LocalizeUtility::Localize("Push_OfflineRevenueFull_Title"),
                 LocalizeUtility::Localize("Push_OfflineRevenueFull_Desc"), next);
        ++next;
    }
    const engine::DateTime now = engine::Clock::Now();
    engine::DateTime daily(now.year(), now.month(), now.day(), DailyHour, 0, 0, engine::DateTimeKind::Local);
    // At 10:30 today's 09:00 is past, so the first reminder moves to tomorrow, 81000 seconds away;
    // at 08:00 it stays today, 3600 seconds away.
    if (daily < now) daily = daily.AddDays(1);
    for (int day = 0; day < 3; ++day)
        PlayPush((daily.AddDays(day) - now).totalSeconds(), LocalizeUtility::Localize("Push_Daily_Title"),
                 LocalizeUtility::Localize("Push_Daily_Desc"), next + day);
    PlayPush(ComeBackDelaySec, LocalizeUtility::Localize("Push_ComeBack_Title"),
             LocalizeUtility::Localize("Push_ComeBack_Desc"), next + 3);
}

void PushManager::PlayPush(double remainTime, const std::string& title, const std::string& message, int id) {
    if (remainTime <= 0) return;
    android::LocalNotification notification;
    notification.id = id;
    notification.channel = channel_id;
    notification.title = title;
    notification.text = message;
    notification.smallIcon = "app_icon_id";
    notification.largeIcon = "app_large_icon_id";
    notification.fireTime = engine::Clock::Now().AddSeconds(remainTime);
    android::LocalNotifications::SendNotification(notification);
}
