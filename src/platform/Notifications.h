// Reminders that the device shows while the game is not running.
#pragma once

#include <string>

#include "engine/core/Event.h"

struct Notification {
    std::string title;
    std::string text;
    std::string ticker;
    std::string smallIcon;
};

class Notifications {
public:
    virtual ~Notifications() = default;

    // Returns the id to cancel it by. Throws when the device refuses.
    virtual int Schedule(const Notification& notification, int delaySeconds) = 0;
    virtual void Cancel(int id) = 0;
    // Raises `received` if a notification brought the player back to the game.
    virtual void CheckForLaunch() = 0;

    Event<const Notification&> received;
};
