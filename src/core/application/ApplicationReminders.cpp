// The notification that reminds an absent player of the daily reward.
#include <algorithm>
#include <cmath>

#include "core/application/ApplicationManager.h"
#include "data/DataManager.h"
#include "platform/Notifications.h"
#include "platform/Platform.h"

namespace {

// Keeps one daily reminder pending while the player is away. ScheduleNotifications drops the old
// reminder and books a new one, whose id is stored in the profile so that CancelAllNotification
// can withdraw it, even in a later run once the profile has been saved.
constexpr const char* kDailyReminder = "Daily Reward Available!";
constexpr std::chrono::hours kReminderAfterMidnight{33};  // Nine o'clock tomorrow.
constexpr float kLeastSecondsBetweenReminders = 600;

}  // namespace

void ApplicationManager::ScheduleNotifications() {
    // OnPaused saves the profile right after this call, so a failure here must not get past it.
    try {
        // The entries count seconds from an earlier moment and cannot be compared with a new
        // delay.
        scheduledTimeLefts.clear();
        CancelAllNotification();
        // Left at 22:00, the game has 33 - 22 = 11 hours to go, or 39600 seconds.
        const double timeLeft = Calendar::SecondsBetween(Calendar::Now(), Calendar::Today() + kReminderAfterMidnight);
        ScheduleNotification(kDailyReminder, kDailyReminder, static_cast<float>(std::trunc(timeLeft)));
    } catch (const std::exception& error) {
        Log::Warning("Cannot schedule the reminder: {}", error.what());
    }
}

void ApplicationManager::ScheduleNotification(const std::string& title, const std::string& description,
                                              float timeLeft) {
    const auto isTooClose = [timeLeft](float other) {
        return std::abs(other - timeLeft) < kLeastSecondsBetweenReminders;
    };
    // Without a profile there is nowhere to keep the id, and the reminder could never be cancelled.
    if (!DataManager::Instance() || std::ranges::any_of(scheduledTimeLefts, isTooClose)) return;

    scheduledTimeLefts.push_back(timeLeft);
    const Notification reminder{.title = title, .text = description, .ticker = title, .smallIcon = "small_icon"};
    const int id = Platform::Get().notifications->Schedule(reminder, static_cast<int>(timeLeft));
    Profile().androidLocalNotificationIds.push_back(id);
}

void ApplicationManager::CancelAllNotification() {
    if (!DataManager::Instance()) return;
    // The list is emptied as it is read, so no id is cancelled twice.
    for (const int id : std::exchange(Profile().androidLocalNotificationIds, {}))
        Platform::Get().notifications->Cancel(id);
}

void ApplicationManager::OnNotificationReceived(const Notification&) {
    // The first notification lowers the flag, so several in one window report a single click.
    if (std::exchange(isCheckingForAppLaunchFromNotification, false)) LogEvent("notification_click");
}
