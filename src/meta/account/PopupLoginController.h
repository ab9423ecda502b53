// Links the current profile to a provider's account, so that it can be backed up, and offers to restore a backup that
// the account has already. A link ends by loading the home scene again. Opened by the settings and the login reminder.
#pragma once

#include <memory>

#include "core/Constant.h"
#include "core/popups/AnimatedPopup.h"

class DataManager;

class PopupLoginController : public AnimatedPopup {
    COMPONENT(PopupLoginController, AnimatedPopup)

public:
    RoutineHandle DoShow();
    void Refresh();
    void OnClickBack() { Close(); }

    void OnButtonLoginFBClicked() { Link(LoginType::Facebook); }
    void OnButtonLoginGooglePlayClicked() { Link(LoginType::GooglePlay); }
    void OnButtonLoginGameCenterClicked() { Link(LoginType::GameCenter); }

private:
    void Link(LoginType provider);
    // With the account's backup, if it has one.
    void CheckFirebaseData(std::shared_ptr<DataManager> data);
    void PromptRestart();

    Handle<SceneObject> btnLoginGooglePlay, btnLoginGameCenter;
};
