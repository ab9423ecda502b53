#include "meta/login/Zorv_LoginSceneManager.h"

#include "core/application/ApplicationManager.h"
#include "core/scenes/SceneLoader.h"
#include "core/widgets/AlertPanel.h"
#include "data/DataManager.h"
#include "data/records/Zorv_MissionData.h"
#include "engine/Engine.h"
#include "engine/scene/Registration.h"
#include "engine/storage/Preferences.h"
#include "meta/login/PlayerAccounts.h"
#include "platform/CloudFolder.h"

REGISTER_COMPONENT(Zorv_LoginSceneManager, FIELDS(panelTapToPlay, panelButtons, btnLoginGameCenter, btnLoginGooglePlay),
                   ACTIONS(OnButtonTapToPlayClicked, OnButtonPlayAsGuestClicked, OnButtonLoginFacebookClicked,
                           OnButtonLoginGooglePlayClicked, OnButtonLoginGameCenterClicked));

void Zorv_LoginSceneManager::OnEnable() { ApplicationManager::RegisterBackKeyHandler({this, &Self::OnKeyBackClicked}); }

void Zorv_LoginSceneManager::OnDisable() { ApplicationManager::RemoveBackKeyHandler({this, &Self::OnKeyBackClicked}); }

Routine Zorv_LoginSceneManager::OfferLogin() {
    while (!ApplicationManager::instance()->isInited) co_await NextFrame();
    RefreshUI();
    ApplicationManager::SubmitFirstOpenEvent();
}

void Zorv_LoginSceneManager::RefreshUI() {
    const bool isReturning = Preferences::GetInt(Constant::kLogedIn) == 1;
    btnLoginGameCenter->SetActive(false);
    btnLoginGooglePlay->SetActive(true);
    panelTapToPlay->SetActive(isReturning);
    panelButtons->SetActive(!isReturning);
}

void Zorv_LoginSceneManager::OnKeyBackClicked() {
    const auto answer = [](int button) {
        if (button == AlertPanel::kOkIndex) Engine::RequestQuit();
    };
    AlertPanel::instance()->show("Are you sure?", "Are you sure you want to quit the game?", Constant::kQuit,
                                 Constant::kCancel, {this, answer});
}

void Zorv_LoginSceneManager::OnButtonTapToPlayClicked() {
    if (isLeaving) return;
    ApplicationManager::LogEvent("vx_login");
    Login(true);
}

void Zorv_LoginSceneManager::OnButtonPlayAsGuestClicked() { SignUp(LoginType::Guest); }

void Zorv_LoginSceneManager::SignIn(LoginType provider) {
    if (isLeaving) return;
    ApplicationManager::instance()->LoginWith(provider, {this, [this, provider] { LookForBackup(provider); }});
}

void Zorv_LoginSceneManager::LookForBackup(LoginType provider) {
    const auto proceed = [this, provider](int code, std::shared_ptr<DataManager> backup) {
        if (backup) {
            OfferRestore(provider, std::move(backup));
        } else if (code == CloudResult::kOk || code == CloudResult::kObjectNotFound) {
            SignUp(provider);
        }
    };
    StartRoutine(ApplicationManager::DownloadFromFirebaseStorageWithStream(ApplicationManager::AccountId(provider),
                                                                           {this, proceed}));
}

void Zorv_LoginSceneManager::OfferRestore(LoginType provider, std::shared_ptr<DataManager> backup) {
    const auto answer = [this, provider, backup](int button) {
        if (button == AlertPanel::kOkIndex) {
            Restore(provider, backup);
        } else {
            SignUp(provider);
        }
    };
    AlertPanel::instance()->show(
        "Account Available!", "You already have an saved account. Do you want to restore that account on this phone?",
        "Restore Data", Constant::kNo, {this, answer});
    AlertPanel::instance()->IgnoreBackKey();  // "No" may wipe the profile on this device.
}

void Zorv_LoginSceneManager::Restore(LoginType provider, std::shared_ptr<DataManager> backup) {
    DataManager::SetInstance(std::move(backup));
    ApplicationManager::StoreLoginType(provider);
    ApplicationManager::LogEvent("vx_login");
    Login(false);
}

void Zorv_LoginSceneManager::SignUp(LoginType provider) {
    if (isLeaving) return;
    if (ApplicationManager::StoredLoginType() != provider) DataManager::ResetToDefault();
    PlayerAccounts::Adopt(provider);
    ApplicationManager::LogEvent("vx_sign_up", {{"sign_up_method", PlayerAccounts::SignUpMethod(provider)}});
    Login(false);
}

void Zorv_LoginSceneManager::Login(bool isAutoLogedIn) {
    isLeaving = true;
    Preferences::SetInt(Constant::kLogedIn, 1);
    Preferences::Flush();  // After a crash, a forgotten login type would reset the profile at the next sign-in.
    PlayerAccounts::Reconnect(isAutoLogedIn);
    ApplicationManager::CheckDataWhenLogin();
    Profile().missionData().AddValueToMission(Zorv_MissionInfo::MissionType::Login, 1);
    SceneLoader::LoadLevel(Constant::kSceneHome);
}
