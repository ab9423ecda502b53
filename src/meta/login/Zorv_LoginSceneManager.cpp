/*
 * Leads the player from the login buttons to the home scene. Tapping to play goes straight to
 * `Login`, and a guest goes through `SignUp`. A provider first has its backup fetched, and the
 * result leads to `Restore` or `SignUp`. Both end in `Login`, which sets `isLeaving` so that
 * further taps are ignored while the next scene loads.
 */
#include "meta/login/Zorv_LoginSceneManager.h"

#include "core/application/ApplicationManager.h"
#include "core/scenes/SceneLoader.h"
#include "core/widgets/AlertPanel.h"
#include "data/DataManager.h"
#include "data/records/Zorv_MissionData.h"
#include "data/records/Zorv_UserData.h"
#include "engine/Engine.h"
#include "engine/scene/Registration.h"
#include "engine/storage/Preferences.h"
#include "meta/account/ProviderAccount.h"

REGISTER_COMPONENT(Zorv_LoginSceneManager, FIELDS(panelTapToPlay, panelButtons, btnLoginGameCenter, btnLoginGooglePlay),
                   ACTIONS(OnButtonTapToPlayClicked, OnButtonPlayAsGuestClicked, OnButtonLoginFacebookClicked,
                           OnButtonLoginGooglePlayClicked, OnButtonLoginGameCenterClicked));

void Zorv_LoginSceneManager::OnEnable() { ApplicationManager::RegisterBackKeyHandler({this, &Self::OnKeyBackClicked}); }

// Names the same object and method as in `OnEnable`, so that the handler is gone while this
// component is disabled.
void Zorv_LoginSceneManager::OnDisable() { ApplicationManager::RemoveBackKeyHandler({this, &Self::OnKeyBackClicked}); }

Routine Zorv_LoginSceneManager::OfferLogin() {
    while (!ApplicationManager::instance()->isInited) co_await NextFrame();
    // The buttons are set up only after the application is initialized, as they depend on the
    // stored preferences.
    RefreshUI();
    ApplicationManager::SubmitFirstOpenEvent();
}

void Zorv_LoginSceneManager::RefreshUI() {
    // The flag is written by `Login`, so a player who has come through once sees the tap panel
    // instead of the provider buttons.
    const bool isReturning = Preferences::GetInt(Constant::kLogedIn) == 1;
    btnLoginGameCenter->SetActive(false);
    btnLoginGooglePlay->SetActive(true);
    panelTapToPlay->SetActive(isReturning);
    panelButtons->SetActive(!isReturning);
}

void Zorv_LoginSceneManager::OnKeyBackClicked() {
    const auto answer = [](int button) {
        // Any other button just leaves the game running.
        if (button == AlertPanel::kOkIndex) Engine::RequestQuit();
    };
    AlertPanel::instance()->show("Are you sure?", "Are you sure you want to quit the game?", Constant::kQuit,
                                 Constant::kCancel, {this, answer});
}

void Zorv_LoginSceneManager::OnButtonTapToPlayClicked() {
    // A second tap would log the event and count the login mission twice.
    if (isLeaving) return;
    ApplicationManager::LogEvent("vx_login");
    Login(true);
}

void Zorv_LoginSceneManager::OnButtonPlayAsGuestClicked() { SignUp(LoginType::Guest); }

void Zorv_LoginSceneManager::SignIn(LoginType provider) {
    if (isLeaving) return;
    const auto proceed = [this, provider](std::shared_ptr<DataManager> backup) { OnBackupFetched(provider, backup); };
    ProviderAccount::SignInAndFetchBackup(*this, provider, {this, proceed});
}

void Zorv_LoginSceneManager::OnBackupFetched(LoginType provider, std::shared_ptr<DataManager> backup) {
    // Without a backup there is nothing to ask, and the provider is signed up at once.
    if (!backup) return SignUp(provider);
    // The lambda holds its own share of the backup, which keeps it alive until the player has
    // answered.
    const auto answer = [this, provider, backup](bool restore) {
        if (restore) {
            Restore(provider, backup);
        } else {
            SignUp(provider);
        }
    };
    ProviderAccount::OfferRestore({this, answer});
    AlertPanel::instance()->IgnoreBackKey();  // Here "No" may wipe the profile on this device.
}

// The backup replaces the whole profile, so the account's name and picture are not adopted again.
// The login type is then stored, so that `Reconnect` finds the provider just used.
void Zorv_LoginSceneManager::Restore(LoginType provider, std::shared_ptr<DataManager> backup) {
    DataManager::Restore(std::move(backup));
    ApplicationManager::StoreLoginType(provider);
    ApplicationManager::LogEvent("vx_login");
    Login(false);
}

void Zorv_LoginSceneManager::SignUp(LoginType provider) {
    // Checked here as well as in `SignIn`, because the player may have entered as a guest while
    // the backup was being fetched.
    if (isLeaving) return;
    // Another provider means another player's progress: going from guest to Facebook starts
    // afresh, while Facebook to Facebook keeps the profile. The check must come before the new
    // type is stored, or the two would always match.
    if (ApplicationManager::StoredLoginType() != provider) DataManager::ResetToDefault();
    const bool isGuest = provider == LoginType::Guest;
    if (isGuest) {
        ApplicationManager::StoreLoginType(provider);
        // Comes after the reset, which would otherwise discard the guest's new data.
        Profile().userData().InitData();
    } else {
        ProviderAccount::Adopt(provider, true);
    }
    ApplicationManager::LogEvent("vx_sign_up",
                                 {{"sign_up_method", isGuest ? "guest" : ProviderAccount::MethodName(provider)}});
    Login(false);
}

void Zorv_LoginSceneManager::Login(bool isAutoLogedIn) {
    // Set first and not cleared again, since every path that gets here leaves the scene.
    isLeaving = true;
    Preferences::SetInt(Constant::kLogedIn, 1);
    Preferences::Flush();  // After a crash, a forgotten login type would reset the profile at the next sign-in.
    // True only for the tap to play. After a sign-up or a restore it is false.
    ProviderAccount::Reconnect(isAutoLogedIn);
    ApplicationManager::CheckDataWhenLogin();
    Profile().missionData().AddValueToMission(Zorv_MissionInfo::MissionType::Login, 1);
    // Comes last, so that the login is recorded and the mission counted before the home scene is
    // requested.
    SceneLoader::LoadLevel(Constant::kSceneHome);
}
