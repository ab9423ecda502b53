#include "devtools/showcases/FacebookLoginReminderController.h"

#include "core/Constant.h"
#include "core/widgets/AlertPanel.h"
#include "engine/scene/Registration.h"
#include "services/social/FacebookAPI.h"

REGISTER_COMPONENT(FacebookLoginReminderController, ACTIONS(OnClickShow));

void FacebookLoginReminderController::Show() {
    if (FacebookAPI::IsLoggedIn()) return;
    const auto answer = [](int button) {
        if (button == AlertPanel::kOkIndex) Log::Info(">>> FacebookLoginReminderController");
    };
    AlertPanel::instance()->show(
        "Login Reminder",
        "Login with Facebook account to avoid data loss, compete with friends and receive free Diamonds", "Login",
        Constant::kCancel, {ProcessOwner(), answer});
}
