// The popup that invites a friend through the social network, and the reminder that would bring it up. Play reaches
// neither; the developer scene Dev/Progress does.
#pragma once

#include "core/Singleton.h"
#include "core/popups/AnimatedPopup.h"

class InviteFriendController : public AnimatedPopup {
    COMPONENT(InviteFriendController, AnimatedPopup)

public:
    void ShowPopup() { Open(); }
    void HidePopup() { ForceClose(); }
    // Hides the popup when the invite has been answered, whatever the answer.
    void OnClickInviteFriend();
};

class ReminderController : public Component, public Singleton<ReminderController> {
    COMPONENT(ReminderController, Component)

public:
    // Made on first use, as a child of this object.
    InviteFriendController& inviteFriendController();
    // The reminder is switched off.
    bool ShouldShowRemindInviteFriend() const { return false; }

    void OnWake() override { RegisterInstance(); }
    void OnStart() override { canShowPopupRemindInviteFriend = true; }

    bool canShowPopupRemindInviteFriend = false;

private:
    Handle<InviteFriendController> invitePopup;
};
