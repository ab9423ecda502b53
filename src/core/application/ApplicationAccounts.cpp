// The three providers' logins and the cloud backup.
#include "core/analytics/FirebaseInit.h"
#include "core/application/AccountPicture.h"
#include "core/application/ApplicationManager.h"
#include "core/widgets/AlertPanel.h"
#include "core/widgets/LoadingCanvas.h"
#include "data/BuildSettings.h"
#include "data/DataManager.h"
#include "data/records/Zorv_UserData.h"
#include "engine/routines/NextEvent.h"
#include "engine/storage/Preferences.h"
#include "platform/CloudFolder.h"
#include "platform/Platform.h"
#include "platform/SocialNetwork.h"

namespace {

// Given to the cloud with each upload and download.
constexpr std::chrono::seconds kCloudRetryLimit{30};

SocialNetwork& Social() { return *Platform::Get().social; }

// Unless it is silent, the overlay covers the game until the provider has answered.
void SignIn(SignInProvider& provider, bool silent, Callback<bool> onAnswered) {
    if (!silent) LoadingCanvas::Instance()->Show();
    // The result itself is ignored: success is whatever the provider says of its own state
    // afterwards. The callback keeps the owner of onAnswered.
    const auto finish = [&provider, silent, onAnswered](const SignInResult&) {
        if (!silent) LoadingCanvas::Instance()->Hide();
        onAnswered(provider.IsSignedIn());
    };
    provider.SignIn(silent ? SignInProvider::Prompt::Never : SignInProvider::Prompt::Allowed,
                    {onAnswered.Owner(), finish});
}

// One transfer's answer, awaited under the overlay. The overlay also goes if the routine that holds this is stopped.
class CloudTransfer : public NextEvent<const CloudResult&> {
public:
    CloudTransfer() { overlay->Show(); }
    ~CloudTransfer() {
        // The canvas may be destroyed while a transfer is pending, and the handle then reads as
        // absent.
        if (overlay) overlay->Hide();
    }

private:
    Handle<LoadingCanvas> overlay = LoadingCanvas::Instance();
};

void ShowDownloadError(std::string_view reason) {
    AlertPanel::ShowError(fmt::format("Can't load backed up data. Reason: {}", reason));
}

void DeliverDownload(const CloudResult& result, const ApplicationManager::DownloadAnswer& onFinished) {
    if (result.code != CloudResult::kOk) {
        // A missing backup is an ordinary answer, so the player sees no error, but the receiver
        // still gets the code.
        if (result.code != CloudResult::kObjectNotFound) ShowDownloadError(result.message);
        onFinished(result.code, nullptr);
        return;
    }
    std::shared_ptr<DataManager> profile;
    try {
        // Load throws on content that it cannot read, which is then reported as kDownloadFailed
        // with no profile.
        profile = DataManager::Load(result.content);
    } catch (const std::exception& error) {
        onFinished(ApplicationManager::kDownloadFailed, nullptr);
        ShowDownloadError(error.what());
        return;
    }
    // Kept outside the try block, so that an exception from the receiver is not taken for a bad
    // download and answered a second time.
    onFinished(CloudResult::kOk, profile);
    Log::Info("Finished downloading...");
}

}  // namespace

LoginType ApplicationManager::StoredLoginType() {
    // The number of the enumerator is what is stored, so renumbering LoginType would change the
    // meaning of saved logins.
    return static_cast<LoginType>(Preferences::GetInt(Constant::kLoginType));
}

void ApplicationManager::StoreLoginType(LoginType type) {
    Preferences::SetInt(Constant::kLoginType, static_cast<int>(type));
}

void ApplicationManager::LoginFB(Callback<> onSuccess) {
    // Kept in a member because the login passes through several callbacks before FinishLoginFB
    // calls it. A new login replaces the one before.
    onLoginFBSuccess = std::move(onSuccess);
    LoadingCanvas::Instance()->Show();
    if (Social().IsInitialized()) {
        ContinueLoginFB();
    } else {
        Social().Init({this, &Self::ContinueLoginFB}, {this, &Self::OnHideGame});
    }
}

void ApplicationManager::ContinueLoginFB() {
    if (Social().IsLoggedIn()) {
        // A session from earlier needs no prompt. The empty result has no error and so passes for
        // a success.
        OnLoginFBAnswered({});
    } else {
        LoadingCanvas::Instance()->Show();
        Social().LogIn({}, {this, &Self::OnLoginFBAnswered});
    }
}

void ApplicationManager::OnLoginFBAnswered(const SignInResult& result) {
    LoadingCanvas::Instance()->Hide();
    // Both conditions must hold. Otherwise the overlay goes and onLoginFBSuccess is not called, so
    // the caller hears nothing of the failure.
    if (result.error.empty() && Social().IsLoggedIn()) FinishLoginFB();
}

void ApplicationManager::FinishLoginFB() {
    onLoginFBSuccess();
    LoadOwnPicture();
}

void ApplicationManager::LoadOwnPicture() { AccountPicture::onSocialPictureDue(); }

void ApplicationManager::InitFBIfNeeded() {
    if (!Social().IsInitialized()) Social().Init({this, &Self::OnInitComplete}, {this, &Self::OnHideGame});
}

void ApplicationManager::OnInitComplete() {
    Social().ActivateApp();
    // A session with the network is not enough: the picture is wanted only if the stored login is
    // Facebook too, or it could replace that of another account.
    if (Social().IsLoggedIn() && StoredLoginType() == LoginType::Facebook) LoadOwnPicture();
}

// Saving is off while the network's own screen hides the game, and on again when the game returns.
void ApplicationManager::OnHideGame(bool isGameShown) { enableSave = isGameShown; }

void ApplicationManager::LoginGooglePlay(Callback<> onFinished, bool silentLogin) {
    SignInProvider& provider = *Platform::Get().gameService;
    if (provider.IsSignedIn()) {
        onFinished();
        return;
    }
    const auto finish = [&provider, onFinished, silentLogin](bool succeeded) {
        if (!succeeded) return Log::Info("Login Google Play Failed");
        // Only a silent login stores the picture here, and only when it had to sign in: a provider
        // already signed in returns above.
        if (silentLogin) AccountPicture::Store(provider.Account().avatarUrl);
        onFinished();
    };
    SignIn(provider, silentLogin, {this, finish});
}

void ApplicationManager::LoginGameCenter(Callback<> onFinished, bool silentLogin) {
    SignInProvider& provider = *Platform::Get().playerHub;
    const auto finish = [onFinished](bool succeeded) {
        if (succeeded) onFinished();
    };
    if (provider.IsSignedIn()) {
        onFinished();
    } else {
        SignIn(provider, silentLogin, {this, finish});
    }
}

// The success callback runs only after a successful login, at once if the provider is already
// signed in. Types other than Facebook and GooglePlay take the Game Center branch.
void ApplicationManager::LoginWith(LoginType type, Callback<> onSuccess) {
    if (type == LoginType::Facebook) {
        LoginFB(std::move(onSuccess));
    } else if (type == LoginType::GooglePlay) {
        LoginGooglePlay(std::move(onSuccess), false);
    } else {
        LoginGameCenter(std::move(onSuccess), false);
    }
}

std::string ApplicationManager::AccountId(LoginType type) {
    if (type == LoginType::Facebook) return Social().UserId();
    const Platform& platform = Platform::Get();
    return (type == LoginType::GooglePlay ? platform.gameService : platform.playerHub)->Account().id;
}

void ApplicationManager::LogoutGooglePlay() { Platform::Get().gameService->SignOut(); }

void ApplicationManager::ClearLoginInfo() {
    // Has to come before the stored type is reset below, or the test would see Guest and leave
    // Google Play signed in.
    if (Platform::Get().gameService->IsSignedIn() && StoredLoginType() == LoginType::GooglePlay) LogoutGooglePlay();
    if (Social().IsLoggedIn()) Social().LogOut();
    Preferences::SetInt(Constant::kLogedIn, 0);
    StoreLoginType(LoginType::Guest);
}

Routine ApplicationManager::UploadToFirebaseStorage(Callback<> onSuccess) {
    // The social id names the backup in the cloud, so a profile without one has nowhere to go.
    if (!DataManager::Instance() || Profile().userData().socialId.empty() || !FirebaseInit::isFirebaseInitialized) {
        AlertPanel::ShowError("Can not backup data");
        co_return;
    }
    CloudTransfer transfer;
    Platform::Get().cloud->Upload(BuildSettings::Get().cloudBackupLocation, Profile().userData().socialId,
                                  DataManager::GenerateDataJsonString(), kCloudRetryLimit, transfer.Listener());
    const CloudResult result = co_await transfer;

    if (result.code != CloudResult::kOk) {
        AlertPanel::ShowError(result.message);
        co_return;
    }
    AlertPanel::instance()->show("Success!", "Your data was backed up on the cloud", Constant::kOk);
    // Reached only after a successful upload, so a failed one leaves the time of the last backup
    // as it was.
    Profile().lastSaveTime = Calendar::Now();
    onSuccess();
}

Routine ApplicationManager::DownloadFromFirebaseStorageWithStream(std::string fileName, DownloadAnswer onFinished) {
    if (!FirebaseInit::isFirebaseInitialized) {
        // Without the backend the answer is kOk with no profile, so receivers have to test the
        // pointer and not just the code.
        onFinished(CloudResult::kOk, nullptr);
        co_return;
    }
    // Declared outside the block so that it outlives the transfer, whose destructor hides the
    // overlay.
    CloudResult result;
    {
        // Ends before the answer is handed on, which may show the overlay for something else.
        CloudTransfer transfer;
        Platform::Get().cloud->Download(BuildSettings::Get().cloudBackupLocation, fileName, kCloudRetryLimit,
                                        transfer.Listener());
        result = co_await transfer;
    }
    DeliverDownload(result, onFinished);
}
