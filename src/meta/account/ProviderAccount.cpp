/*
 * Signs in to a provider and ties its account to the profile. The work is a chain of callbacks,
 * each step starting the next: login, download, then the caller's answer. Adopting the account and
 * offering its backup are left to the caller, while reconnecting at a later start relies on the
 * provider that adoption stored.
 */
#include "meta/account/ProviderAccount.h"

#include "core/application/ApplicationManager.h"
#include "core/widgets/AlertPanel.h"
#include "data/DataManager.h"
#include "data/records/Zorv_AchievementData.h"
#include "data/records/Zorv_UserData.h"
#include "platform/CloudFolder.h"
#include "platform/Platform.h"
#include "platform/SignInProvider.h"
#include "services/social/FacebookAPI.h"
#include "services/social/SocialPicture.h"

namespace {

// By now a backup may have been restored, whose player has chosen a name.
void StoreFirstName(bool success, const std::string& name) {
    Zorv_UserData& user = Profile().userData();
    // The count is read when the name arrives, not when it was asked for, so a name chosen
    // meanwhile is kept.
    if (success && user.changeNameCount == 0) user.myName = name;
}

// Runs once the login is through, and tests the name again because it may have been filled in
// since the login began.
void LoadMissingName() {
    if (!Profile().userData().myName.empty()) return;
    FacebookAPI::LoadFBFirstName({ApplicationManager::instance(), StoreFirstName});
}

Routine LoadAvatar() {
    while (!FacebookAPI::IsInitialized()) co_await NextFrame();
    SocialPicture::Refresh(Profile().userData().socialId);
}

}  // namespace

void ProviderAccount::SignInAndFetchBackup(Component& screen, LoginType provider, BackupAnswer onFetched) {
    const auto deliver = [onFetched](int code, std::shared_ptr<DataManager> backup) {
        // A missing backup counts as an answer too, since an account without one can still be
        // linked.
        if (code == CloudResult::kOk || code == CloudResult::kObjectNotFound) onFetched(std::move(backup));
    };
    // The account id is read inside this callback, once the login has finished.
    const auto download = [&screen, provider, deliver] {
        screen.StartRoutine(ApplicationManager::DownloadFromFirebaseStorageWithStream(
            ApplicationManager::AccountId(provider), {&screen, deliver}));
    };
    ApplicationManager::instance()->LoginWith(provider, {&screen, download});
}

void ProviderAccount::OfferRestore(Callback<bool> onAnswer) {
    // Only the OK button means yes; any other index is passed on as no.
    const auto answer = [onAnswer](int button) { onAnswer(button == AlertPanel::kOkIndex); };
    AlertPanel::instance()->show(
        "Account Available!", "You already have an saved account. Do you want to restore that account on this phone?",
        "Restore Data", Constant::kNo, {onAnswer.Owner(), answer});
}

void ProviderAccount::Adopt(LoginType provider, bool takeName) {
    ApplicationManager::StoreLoginType(provider);
    Zorv_UserData& user = Profile().userData();
    user.socialId = ApplicationManager::AccountId(provider);

    // Facebook's name is requested here and stored later by StoreFirstName, while the other two
    // names are set before this returns. The last branch takes every remaining provider and leaves
    // avatarUrl as it was.
    if (provider == LoginType::Facebook) {
        Profile().achievementData().SetValueToAchivement(Zorv_IAchievementInfo::Type::LoginWithFb, 1);
        if (takeName) FacebookAPI::LoadFBFirstName({ApplicationManager::instance(), StoreFirstName});
        SocialPicture::Refresh();
    } else if (provider == LoginType::GooglePlay) {
        const PlayerAccount account = Platform::Get().gameService->Account();
        user.avatarUrl = account.avatarUrl;
        if (takeName) user.myName = account.name;
    } else if (takeName) {
        user.myName = Platform::Get().playerHub->Account().name;
    }
}

void ProviderAccount::Reconnect(bool refreshPicture) {
    ApplicationManager& application = *ApplicationManager::instance();
    // Done whichever provider is stored; LoadAvatar waits for it to finish.
    application.InitFBIfNeeded();
    const LoginType provider = ApplicationManager::StoredLoginType();
    if (provider == LoginType::Facebook) {
        // A login is made only for a missing name. The picture needs no more than the stored id.
        if (Profile().userData().myName.empty()) application.LoginFB({&application, LoadMissingName});
        if (refreshPicture) application.StartRoutine(LoadAvatar());
    } else if (provider == LoginType::GooglePlay) {
        application.LoginGooglePlay({}, true);
    } else if (provider == LoginType::GameCenter) {
        application.LoginGameCenter({}, true);
    }
}

const char* ProviderAccount::MethodName(LoginType provider) {
    if (provider == LoginType::Facebook) return "fb";
    return provider == LoginType::GooglePlay ? "googleplay" : "gamecenter";
}
