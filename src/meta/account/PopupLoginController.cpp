/*
 * A login button starts a chain of callbacks: sign in, fetch the backup, adopt the account, then
 * offer the backup if there is one. Whether it is restored, declined or absent, the chain ends at
 * the restart prompt, whose answer loads the home scene.
 */
#include "meta/account/PopupLoginController.h"

#include "core/application/ApplicationManager.h"
#include "core/scenes/SceneLoader.h"
#include "core/widgets/AlertPanel.h"
#include "data/DataManager.h"
#include "data/records/Zorv_UserData.h"
#include "engine/scene/Registration.h"
#include "meta/account/ProviderAccount.h"

REGISTER_COMPONENT(PopupLoginController, FIELDS(btnLoginGooglePlay, btnLoginGameCenter),
                   ACTIONS(OnClickBack, OnButtonLoginFBClicked, OnButtonLoginGooglePlayClicked,
                           OnButtonLoginGameCenterClicked));

RoutineHandle PopupLoginController::DoShow() {
    Refresh();
    return Open();
}

void PopupLoginController::Refresh() {
    btnLoginGameCenter->SetActive(false);
    btnLoginGooglePlay->SetActive(true);
}

void PopupLoginController::Link(LoginType provider) {
    // Drops a tap made while the popup is in transition.
    if (IsTransitioning()) return;
    const auto adopt = [this, provider](std::shared_ptr<DataManager> backup) {
        ApplicationManager::LogEvent("vx_link_account", {{"link_method", ProviderAccount::MethodName(provider)}});
        // Runs before the restore question, so it writes to the profile that a restore may then
        // replace. The provider's name is taken only while the player has never changed theirs.
        ProviderAccount::Adopt(provider, Profile().userData().changeNameCount == 0);
        CheckFirebaseData(std::move(backup));
    };
    ProviderAccount::SignInAndFetchBackup(*this, provider, {this, adopt});
}

void PopupLoginController::CheckFirebaseData(std::shared_ptr<DataManager> data) {
    if (!data) return PromptRestart();
    // Holds the backup by value, which keeps it alive until the player answers.
    const auto decide = [this, data](bool restore) {
        if (restore) DataManager::Restore(data);
        PromptRestart();
    };
    ProviderAccount::OfferRestore({this, decide});
}

void PopupLoginController::PromptRestart() {
    const auto restart = [](int) { SceneLoader::LoadLevel(Constant::kSceneHome); };
    AlertPanel::instance()->show("Notice", "Game will restart to apply changes", Constant::kOk, {this, restart});
}
