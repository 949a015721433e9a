/*
 * Checks which local notifications PushManager leaves behind when the game is paused and that it
 * removes them on return. A simulated clock starts at a chosen local time, pausing fills the
 * schedule, and the entries are compared as ids with a short time text. The game facts and the
 * common config decide whether an offline notice comes in front of the daily reminders.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "online/services/PushManager.h"
#include "platform/android/LocalNotifications.h"
#include "platform/engine/Clock.h"
#include "platform/engine/World.h"
#include "support/CommonConfig.h"

using android::LocalNotifications;
using engine::DateTime;
using engine::DateTimeKind;

namespace {

// Takes a local time on 1 March 2024 and starts the UTC clock two hours earlier: 8:00 local is
// 6:00 UTC. The hour must be at least 2, as the subtraction doesn't go back to the previous day.
// An offset other than zero exposes any mix-up of local and UTC time.
engine::WorldOptions At(int hour, int minute, int second) {
    engine::WorldOptions options;
    // Local time 2 hours ahead of UTC: the daily time is a local time.
    options.services.localOffset = engine::TimeSpan(2, 0, 0);
    options.services.clockStart = DateTime(2024, 3, 1, hour - 2, minute, second, DateTimeKind::Utc);
    return options;
}

struct Scheduled {
    int id;
    std::string time;
    bool operator==(const Scheduled&) const = default;
};

// Keeps the order in which the platform lists the entries, and the comparisons depend on it. The
// day without the month is enough, as all the dates lie within a few days.
std::vector<Scheduled> ScheduledNow() {
    std::vector<Scheduled> list;
    for (const auto& n : LocalNotifications::scheduled()) {
        char text[32];
        std::snprintf(text, sizeof text, "%02d %02d:%02d:%02d", n.fireTime.day(), n.fireTime.hour(), n.fireTime.minute(),
                      n.fireTime.second());
        list.push_back({n.id, text});
    }
    return list;
}

}  // namespace

TEST(PushManager, LeavingSchedulesDailyRemindersAndAComeBack) {
    struct Case {
        const char* name;
        int hour, minute, second;
        std::vector<Scheduled> expected;
    };
    // Three reminders at 09:00 and one entry 24 hours after leaving. At 08:00 the first reminder
    // is still today; at 10:00 it moves to tomorrow. At exactly 09:00:00 today's is due at once
    // and is left out, but its id 1000 stays used, so the others keep 1001 and 1002.
    const std::vector<Case> cases = {
        {"leaving at 08:00", 8, 0, 0, {{1000, "01 09:00:00"}, {1001, "02 09:00:00"}, {1002, "03 09:00:00"}, {1003, "02 08:00:00"}}},
        {"leaving at 09:00:00", 9, 0, 0, {{1001, "02 09:00:00"}, {1002, "03 09:00:00"}, {1003, "02 09:00:00"}}},
        {"leaving at 10:00", 10, 0, 0, {{1000, "02 09:00:00"}, {1001, "03 09:00:00"}, {1002, "04 09:00:00"}, {1003, "02 10:00:00"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::World world(At(c.hour, c.minute, c.second));
        PushManager::InstallGameFacts({});
        LocalNotifications::Reset();
        PushManager::Instance().OnApplicationPause(true);
        EXPECT_EQ(ScheduledNow(), c.expected);
        ASSERT_EQ(LocalNotifications::channels().size(), 1u);
        // Keep this spelling: Android identifies a channel by its id, so a different text would
        // create a second channel.
        EXPECT_EQ(LocalNotifications::channels()[0].id, "Defalut");
        EXPECT_EQ(LocalNotifications::channels()[0].importance, 4);
    }
}

TEST(PushManager, TheOfflineNoticeComesOnceTheTutorialIsFarEnough) {
    engine::World world(At(10, 0, 0));
    LocalNotifications::Reset();
    struct Case {
        const char* name;
        bool chapter2;
        std::vector<std::pair<std::string, std::string>> config;
        int bonus;
        std::vector<int> ids;
        std::string offlineAt;  // the first notification's time
    };
    // With the facts fulfilled, the offline notice takes id 1000 and the rest move up by one. Its
    // time is 180 minutes from the config plus a bonus of 60, so 10:00 becomes 14:00. Without a
    // configured time it is not scheduled, but its id is still skipped and the list starts at
    // 1001.
    const std::vector<Case> cases = {
        {"before step 34", false, {{"OfflineRevenumMaxTimeMin", "180"}}, 0, {1000, 1001, 1002, 1003}, "02 09:00:00"},
        {"after step 34", true, {{"OfflineRevenumMaxTimeMin", "180"}}, 60, {1000, 1001, 1002, 1003, 1004}, "01 14:00:00"},
        {"no offline time", true, {{"Other", "1"}}, 0, {1001, 1002, 1003, 1004}, "02 09:00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetCommonConfig(c.config);
        const bool chapter2 = c.chapter2;
        const int bonus = c.bonus;
        PushManager::InstallGameFacts({[chapter2] { return chapter2; }, [bonus] { return bonus; }});
        // Called once per case with no reset between them. The expected ids hold only if each call
        // replaces the schedule of the one before.
        PushManager::Instance().MakePush();
        std::vector<int> ids;
        for (const auto& s : ScheduledNow()) ids.push_back(s.id);
        EXPECT_EQ(ids, c.ids);
        EXPECT_EQ(ScheduledNow()[0].time, c.offlineAt);
    }
    // The facts are shared by the whole process; empty ones keep the last case from reaching later
    // tests.
    PushManager::InstallGameFacts({});
}

TEST(PushManager, ComingBackCancelsTheShownOnesToo) {
    engine::World world(At(10, 0, 0));
    LocalNotifications::Reset();
    PushManager::Instance().OnApplicationPause(true);
    // One day after 10:00, two entries are due: the reminder of 09:00 and the come-back one, which
    // falls on exactly this moment. The other two reminders are still pending, so the return has
    // to clear both lists.
    engine::Clock::Skip(engine::TimeSpan(1, 0, 0, 0));
    LocalNotifications::ShowDue();
    ASSERT_EQ(LocalNotifications::shown().size(), 2u) << "the first daily one and the come-back one";
    EXPECT_EQ(LocalNotifications::shown()[1].id, 1003);
    PushManager::Instance().OnApplicationPause(false);
    EXPECT_TRUE(LocalNotifications::shown().empty());
    EXPECT_TRUE(LocalNotifications::scheduled().empty());
}
