// The scene "Login", through which every start passes. A returning player taps to play; a new one chooses between
// playing as a guest and signing in with a provider, whose cloud backup is then offered. All ways lead to "Home".
#pragma once

#include <memory>

#include "core/Constant.h"
#include "engine/scene/Component.h"

class DataManager;

class Zorv_LoginSceneManager : public Component {
    COMPONENT(Zorv_LoginSceneManager, Component)
public:
    void OnButtonTapToPlayClicked();
    void OnButtonPlayAsGuestClicked();
    void OnButtonLoginFacebookClicked() { SignIn(LoginType::Facebook); }
    void OnButtonLoginGooglePlayClicked() { SignIn(LoginType::GooglePlay); }
    void OnButtonLoginGameCenterClicked() { SignIn(LoginType::GameCenter); }

    void OnEnable() override;
    void OnStart() override { StartRoutine(OfferLogin()); }
    void OnDisable() override;

private:
    Routine OfferLogin();
    void RefreshUI();
    void OnKeyBackClicked();

    void SignIn(LoginType provider);
    void OnBackupFetched(LoginType provider, std::shared_ptr<DataManager> backup);
    void Restore(LoginType provider, std::shared_ptr<DataManager> backup);
    void SignUp(LoginType provider);
    // The end of every way in.
    void Login(bool isAutoLogedIn);

    Handle<SceneObject> panelTapToPlay, panelButtons;
    Handle<SceneObject> btnLoginGameCenter, btnLoginGooglePlay;

    bool isLeaving = false;
};
