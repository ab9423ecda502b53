/*
 * Sends a Facebook invite from a popup that closes when the result arrives, and creates that popup
 * for whoever asks the reminder for it.
 */
#include "meta/social/InviteFriendController.h"

#include "core/catalogues/DataReminder.h"
#include "core/helpers/ComponentExtension.h"
#include "data/BuildSettings.h"
#include "engine/scene/Registration.h"
#include "services/social/FacebookAPI.h"

REGISTER_COMPONENT(InviteFriendController, ACTIONS(HidePopup, OnClickInviteFriend));
REGISTER_COMPONENT(ReminderController);

void InviteFriendController::OnClickInviteFriend() {
    const BuildSettings& settings = BuildSettings::Get();
    // Link and picture come from the build settings. The result is not looked at, so a failed
    // invite hides the popup too.
    FacebookAPI::InvitePlayer(settings.applinkUrl, settings.invitePictureUrl,
                              {this, [this](const FBAPIInviteResult&) { HidePopup(); }});
}

InviteFriendController& ReminderController::inviteFriendController() {
    // Later calls get the same popup for as long as the handle holds one.
    if (!invitePopup) {
        invitePopup = &ComponentExtension::InstantiateAdvance<InviteFriendController>(
            DataReminder::Instance().inviteFriendTemplate, &Object());
    }
    return *invitePopup;
}
