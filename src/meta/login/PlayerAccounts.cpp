/*
 * Copies the id, name and picture of a signed-in account into the profile, and signs in again on
 * later starts. Google Play and Game Center accounts are read directly, while Facebook's name and
 * picture come through callbacks that store them and refresh the home header. `Adopt` is for a
 * newly chosen provider, and `Reconnect` works from the stored login type.
 */
#include "meta/login/PlayerAccounts.h"

#include "core/application/ApplicationManager.h"
#include "data/DataManager.h"
#include "data/records/Zorv_AchievementData.h"
#include "data/records/Zorv_UserData.h"
#include "platform/Platform.h"
#include "platform/SignInProvider.h"
#include "services/social/FacebookAPI.h"
#include "ui/home/HomeScreenController.h"

namespace {

constexpr int kAvatarWidth = 128;

Zorv_UserData& User() { return Profile().userData(); }

void RefreshHeader() {
    // There may be no home screen when an answer arrives. The profile is then updated without a
    // refresh.
    if (HomeScreenController* home = HomeScreenController::Instance()) home->UpdatePlayerInfo();
}

void StoreName(bool success, const std::string& name) {
    // A failed request leaves the name already in the profile.
    if (!success) return;
    User().myName = name;
    RefreshHeader();
}

void StorePicture(const std::string& address) {
    if (address.empty()) return;
    User().avatarUrl = address;
    RefreshHeader();
}

// The callback is tied to the application manager and not to an object of the current scene.
void LoadName() { FacebookAPI::LoadFBFirstName({ApplicationManager::instance(), StoreName}); }

void LoadMissingName() {
    // Checked again after the login, as the name may have been filled in meanwhile.
    if (User().myName.empty()) LoadName();
}

void LoadPicture(const std::string& id) {
    FacebookAPI::LoadAvatar(id, kAvatarWidth, {ApplicationManager::instance(), StorePicture});
}

Routine LoadAvatar() {
    while (!FacebookAPI::IsInitialized()) co_await NextFrame();
    // The id is read after the wait, so it is the one in the profile once Facebook is ready.
    LoadPicture(User().socialId);
}

}  // namespace

void PlayerAccounts::Adopt(LoginType provider) {
    ApplicationManager::StoreLoginType(provider);
    // A guest has no account to take an id from.
    if (provider != LoginType::Guest) User().socialId = ApplicationManager::AccountId(provider);
    switch (provider) {
        case LoginType::Guest:
            User().InitData();
            break;
        case LoginType::Facebook:
            LoadName();
            // "me" stands for the account signed in at the moment, whereas `LoadAvatar` asks by
            // the stored id.
            LoadPicture("me");
            Profile().achievementData().SetValueToAchivement(Zorv_IAchievementInfo::Type::LoginWithFb, 1);
            break;
        case LoginType::GooglePlay:
            User().myName = Platform::Get().gameService->Account().name;
            User().avatarUrl = Platform::Get().gameService->Account().avatarUrl;
            break;
        case LoginType::GameCenter:
            User().myName = Platform::Get().playerHub->Account().name;
            // Game Center gives a name but no picture here, so `avatarUrl` keeps its value.
            break;
    }
}

void PlayerAccounts::Reconnect(bool refreshPicture) {
    ApplicationManager& application = *ApplicationManager::instance();
    // Runs for every provider and before the switch, because `LoadAvatar` waits until Facebook is
    // initialized.
    application.InitFBIfNeeded();
    switch (ApplicationManager::StoredLoginType()) {
        case LoginType::Guest:
            break;
        case LoginType::Facebook:
            // The login is needed only to fetch a missing name. The picture is requested
            // separately.
            if (User().myName.empty()) application.LoginFB({&application, LoadMissingName});
            if (refreshPicture) application.StartRoutine(LoadAvatar());
            break;
        case LoginType::GooglePlay:
            application.LoginGooglePlay({}, true);
            break;
        case LoginType::GameCenter:
            application.LoginGameCenter({}, true);
            break;
    }
}

const char* PlayerAccounts::SignUpMethod(LoginType provider) {
    // Indexed by the enum's value, so the order must follow `LoginType`: value 1 gives "fb". A
    // provider added without an entry here makes `at` throw.
    constexpr std::array kMethods{"guest", "fb", "googleplay", "gamecenter"};
    return kMethods.at(static_cast<size_t>(provider));
}
