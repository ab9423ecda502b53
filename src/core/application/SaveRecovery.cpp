/*
 * Leads the player from an unreadable save to a usable profile, then calls onFinished. Begin picks
 * the dialog by the stored login type: a guest can retry the load, while an account holder logs
 * in, downloads the backup and has it installed. Either can reset instead. Answers arrive through
 * callbacks, so the steps share onFinished, and a failed step leads back to a question.
 */
#include "core/application/SaveRecovery.h"

#include "core/application/ApplicationManager.h"
#include "core/widgets/AlertPanel.h"
#include "data/DataManager.h"
#include "engine/scene/Registration.h"
#include "platform/CloudFolder.h"

REGISTER_COMPONENT(SaveRecovery);

namespace {

constexpr const char* kResetData = "Reset Data";

}  // namespace

void SaveRecovery::Begin(Callback<> onProfileReady) {
    onFinished = std::move(onProfileReady);
    if (!AlertPanel::instance()) {
        Reset();
    } else if (ApplicationManager::StoredLoginType() == LoginType::Guest) {
        AskGuest();
    } else {
        AskAccountHolder();
    }
}

void SaveRecovery::AskGuest() {
    AlertPanel& alert = *AlertPanel::instance();
    alert.show(Constant::kError, "Ops! Can't read the saved file. Would you like to try again?", Constant::kTryAgain,
               kResetData, {this, &Self::OnGuestAnswer});
    alert.IgnoreBackKey();
}

void SaveRecovery::OnGuestAnswer(int button) {
    if (button == AlertPanel::kOkIndex) {
        // Passes a copy. If the load fails again, InitDataManager comes back to Begin, which sets
        // onFinished anew and asks once more.
        ApplicationManager::instance()->InitDataManager(onFinished);
    } else {
        Reset();
    }
}

// The dialog stays open after a click, so that it is still there when a login is cancelled.
void SaveRecovery::AskAccountHolder() {
    AlertPanel& alert = *AlertPanel::instance();
    alert.show(Constant::kError, "Ops! Can't read the saved file. Would you like to try restore it?", "Restore Data",
               kResetData, {this, &Self::OnAccountHolderAnswer}, true);
    alert.IgnoreBackKey();
}

void SaveRecovery::OnAccountHolderAnswer(int button) {
    if (button == AlertPanel::kOkIndex) {
        ApplicationManager::instance()->LoginWith(ApplicationManager::StoredLoginType(), {this, &Self::DownloadBackup});
    } else {
        // This dialog does not close on a click, so it has to be hidden by hand.
        AlertPanel::instance()->Hide();
        Reset();
    }
}

void SaveRecovery::DownloadBackup() {
    const std::string accountId = ApplicationManager::AccountId(ApplicationManager::StoredLoginType());
    StartRoutine(ApplicationManager::DownloadFromFirebaseStorageWithStream(accountId, {this, &Self::OnDownloaded}));
}

void SaveRecovery::OnDownloaded(int errorCode, std::shared_ptr<DataManager> profile) {
    AlertPanel& alert = *AlertPanel::instance();
    if (profile) {
        // Must come before onFinished, whose start-up steps read the installed profile.
        DataManager::Restore(std::move(profile));
        alert.Hide();
        onFinished();
    } else if (errorCode == CloudResult::kObjectNotFound) {
        // There is nothing to restore, so the only button leads to a reset, and the back key is
        // ignored.
        alert.show(Constant::kError, "Can't find backed up Data", Constant::kOk, {this, [this](int) { Reset(); }});
        alert.IgnoreBackKey();
    } else if (errorCode == CloudResult::kOk) {
        AskAccountHolder();  // The cloud is not ready, which says nothing about the backup.
    } else {
        StartRoutine(AskAgainAfterAlert());
    }
}

Routine SaveRecovery::AskAgainAfterAlert() {
    // A failed download shows an alert of its own, which the question would replace if it were
    // asked at once.
    co_await Until([] { return !AlertPanel::isShowing(); });
    AskAccountHolder();
}

void SaveRecovery::Reset() {
    // The fresh profile has to be in place before onFinished runs.
    DataManager::ResetToDefault();
    ApplicationManager::ClearLoginInfo();
    onFinished();
}
