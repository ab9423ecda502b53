// What the profile has to tell the player. It knows no screens: the layers above subscribe and show these.
#pragma once

#include <string>

#include "engine/core/Event.h"

struct ProfileEvents {
    // With the whole message for the alert.
    static inline Event<const std::string&> onSaveFailed;
    // An achievement of the category GamePlay was completed.
    static inline Event<> onGamePlayAchievementCompleted;
    // Any other achievement was completed; with its name.
    static inline Event<const std::string&> onUpgradeAchievementCompleted;
    // The player has come far enough to be reminded of linking an account.
    static inline Event<> onLoginReminderDue;
};
