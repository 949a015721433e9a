#pragma once
#include <string>
#include <vector>

#include "platform/engine/DateTime.h"

namespace android {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 0;
};

struct LocalNotification {
    int id = 0;
    std::string channel;
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    engine::DateTime fireTime;  // local time
};

// Stand-in for the device's local notifications (see docs/android.md): channels; notifications
// scheduled by explicit ID (a second one with the same ID replaces the first); one shows when
// the clock has passed its time; cancelling all removes the scheduled and the shown ones.
// Prints "notifications: ..." lines. Process-wide; Reset for tests.
class LocalNotifications {
public:
    static void Reset();

    static void RegisterChannel(const NotificationChannel& channel);
    static void SendNotification(const LocalNotification& notification);
    static void CancelAllNotifications();
    // Shows, in order of their time, the scheduled notifications whose time has come.
    static void ShowDue();

    static std::vector<NotificationChannel> channels();
    static std::vector<LocalNotification> scheduled();
    static std::vector<LocalNotification> shown();
};

}  // namespace android
