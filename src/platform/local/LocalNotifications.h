// Keeps the scheduled notifications in "notifications.json" and shows none. A player who comes back after one has
// fallen due counts as having tapped it. Fails as "notifications".
#pragma once

#include "platform/Notifications.h"

class LocalNotifications : public Notifications, public Trackable {
public:
    int Schedule(const Notification& notification, int delaySeconds) override;
    void Cancel(int id) override;
    void CheckForLaunch() override;
};
