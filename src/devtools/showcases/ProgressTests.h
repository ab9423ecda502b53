// The buttons of the developer scene Dev/Progress, which open the achievement screens and the popups that play does
// not reach.
#pragma once

#include <string>

#include "engine/scene/Component.h"

class AchievementNotificationTest : public Component {
    COMPONENT(AchievementNotificationTest, Component)

public:
    void OnWake() override;
    void OnClickShow();
    void OnClickShowUpgrade();
};

class AchievementListTest : public Component {
    COMPONENT(AchievementListTest, Component)

public:
    void OnClickShow();
};

// Shows the profile's first achievement as it stands.
class AchievementDetailsTest : public Component {
    COMPONENT(AchievementDetailsTest, Component)

public:
    Routine OnClickShow();
};

class SettingsTest : public Component {
    COMPONENT(SettingsTest, Component)

public:
    void OnClick();
};

class ChangeNameTest : public Component {
    COMPONENT(ChangeNameTest, Component)

public:
    void OnClick();
};

class ViewCharacterTest : public Component {
    COMPONENT(ViewCharacterTest, Component)

public:
    void OnClick();

private:
    std::string row;  // A leaderboard row as JSON; empty for the player's own.
};

class InviteFriendTest : public Component {
    COMPONENT(InviteFriendTest, Component)

public:
    // Logs in first, without which an invite does nothing.
    void OnClick();
};
