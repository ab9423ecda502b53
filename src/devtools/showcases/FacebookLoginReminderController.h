// An earlier form of the login reminder, whose "Login" only logs. The scene Dev/Panels shows it.
#pragma once

#include "engine/scene/Component.h"

class FacebookLoginReminderController : public Component {
    COMPONENT(FacebookLoginReminderController, Component)
public:
    // Shows nothing to a player who is logged in.
    static void Show();
    void OnClickShow() { Show(); }
};
