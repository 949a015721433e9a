/*
 * Keeps an in-memory model of channels and notifications, with one mutex over all three lists. A
 * notification enters through SendNotification, waits in the scheduled list, and moves to the
 * shown list when ShowDue finds its time reached; nothing here calls ShowDue by itself, so the
 * caller sets the pace. Log lines are written after the lock is released, and the getters return
 * copies.
 */
#include "platform/android/LocalNotifications.h"

#include <algorithm>
#include <mutex>

#include "platform/engine/Clock.h"
#include "platform/engine/Log.h"

namespace android {
namespace {

struct State {
    std::vector<NotificationChannel> channels;
    std::vector<LocalNotification> scheduled;
    std::vector<LocalNotification> shown;
};

std::mutex s_mutex;
State s_state;

}  // namespace

void LocalNotifications::Reset() {
    std::lock_guard lock(s_mutex);
    s_state = State{};
}

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    std::lock_guard lock(s_mutex);
    auto& channels = s_state.channels;
    auto it = std::find_if(channels.begin(), channels.end(), [&](const auto& c) { return c.id == channel.id; });
    // Registering a known ID again overwrites the channel in place, so the list keeps its order
    // and has one entry per ID.
    if (it != channels.end()) *it = channel;
    else channels.push_back(channel);
}

void LocalNotifications::SendNotification(const LocalNotification& notification) {
    {
        std::lock_guard lock(s_mutex);
        auto& scheduled = s_state.scheduled;
        // Only the scheduled list is searched, so one already shown under this ID stays in the
        // shown list.
        std::erase_if(scheduled, [&](const auto& n) { return n.id == notification.id; });
        scheduled.push_back(notification);
    }
    engine::Log::Info("notifications: scheduled " + std::to_string(notification.id) + " at " +
                      notification.fireTime.ToFixedString());
}

void LocalNotifications::CancelAllNotifications() {
    {
        std::lock_guard lock(s_mutex);
        s_state.scheduled.clear();
        s_state.shown.clear();
    }
    engine::Log::Info("notifications: cancelled all");
}

void LocalNotifications::ShowDue() {
    const engine::DateTime now = engine::Clock::Now();
    std::vector<LocalNotification> due;
    {
        std::lock_guard lock(s_mutex);
        auto& scheduled = s_state.scheduled;
        // Stable, so notifications with equal times show in the order they were sent.
        std::stable_sort(scheduled.begin(), scheduled.end(),
                         [](const auto& a, const auto& b) { return a.fireTime < b.fireTime; });
        // A time equal to now counts as due: with 10:00, 10:05 and 10:10 scheduled and now 10:05,
        // the first two show.
        auto firstLater = std::find_if(scheduled.begin(), scheduled.end(), [&](const auto& n) { return now < n.fireTime; });
        due.assign(scheduled.begin(), firstLater);
        scheduled.erase(scheduled.begin(), firstLater);
        s_state.shown.insert(s_state.shown.end(), due.begin(), due.end());
    }
    for (const LocalNotification& n : due) engine::Log::Info("notifications: shown " + std::to_string(n.id));
}

std::vector<NotificationChannel> LocalNotifications::channels() {
    std::lock_guard lock(s_mutex);
    return s_state.channels;
}

std::vector<LocalNotification> LocalNotifications::scheduled() {
    std::lock_guard lock(s_mutex);
    return s_state.scheduled;
}

std::vector<LocalNotification> LocalNotifications::shown() {
    std::lock_guard lock(s_mutex);
    return s_state.shown;
}

}  // namespace android
