/*
 * Shows the player's settings and writes changes straight to the profile or the audio manager,
 * with no separate step to confirm them. Refresh redraws everything from that stored state, and
 * runs again when the panel appears, when an upload reports back and when the backup countdown
 * ends. The login type decides whether the backup button uploads or asks the player to log in.
 */
#include "meta/settings/SettingsController.h"

#include "core/application/ApplicationManager.h"
#include "core/audio/AudioManager.h"
#include "core/catalogues/DataReminder.h"
#include "core/helpers/TimeText.h"
#include "core/popups/PopupOnDemand.h"
#include "core/widgets/AlertPanel.h"
#include "data/BuildSettings.h"
#include "data/DataManager.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/scene/Registration.h"
#include "meta/account/PopupLoginController.h"
#include "meta/settings/ChangeNameController.h"
#include "meta/settings/SettingsRules.h"
#include "platform/Device.h"
#include "platform/Platform.h"

REGISTER_COMPONENT(SettingsController,
                   FIELDS(giftCodePrefab, creditPanelPrefab, popupLoginPrefab, changeNamePrefab, sliderSensitivity,
                          textSensitivity, toggleMusic, toggleSound, buttonLogin, txtLogin, iconFB, iconGooglePlay,
                          iconGameCenter, btnSave, canSaveContainer, notSaveContainer, txtSaveCountdown),
                   ACTIONS(OnValueChanged, OnChangeToggleMusic, OnChangeToggleSound, OnLoginClick,
                           OnClickButtonBackupData, OnClickChangeName, OnClickButtonRate, OnClickButtonGiftCode,
                           ViewCredit, ViewMoreGames, OnClickButtonBack));

void SettingsController::PanelWillAppear() {
    Base::PanelWillAppear();
    Refresh();
}

void SettingsController::DoShow() { ShowOnPanel(*Object().Parent()); }

void SettingsController::Refresh() {
    DoRefreshPanelSensitivity();
    DoRefreshPanelAudio();
    RefreshLoginButton();
    RefreshSaveGame();
}

void SettingsController::DoRefreshPanelSensitivity() {
    // Set silently, so that showing the stored value doesn't come back as a change by the player.
    sliderSensitivity->SetValueSilently(Profile().sensitive);
    textSensitivity->text = fmt::format("{:.1f}", sliderSensitivity->Value());
}

void SettingsController::OnValueChanged() {
    Profile().sensitive = SnapSensitivity(sliderSensitivity->Value());
    // Puts the slider itself on the snapped value, so that knob, text and profile agree.
    DoRefreshPanelSensitivity();
}

void SettingsController::DoRefreshPanelAudio() {
    // Silent for the same reason as the slider: a redraw must not switch the audio.
    toggleMusic->SetOnSilently(AudioManager::IsEnableMusic());
    toggleSound->SetOnSilently(AudioManager::IsEnableSound());
}

void SettingsController::OnChangeToggleMusic(bool value) {
    Log::Info("Music: {}", value);
    AudioManager::SetEnableMusic(value);
}

void SettingsController::OnChangeToggleSound(bool value) {
    Log::Info("Sound: {}", value);
    AudioManager::SetEnableSound(value);
}

void SettingsController::RefreshLoginButton() {
    const LoginType type = ApplicationManager::StoredLoginType();
    // A stored type outside the known range leaves the button and icons as they are.
    if (type < LoginType::Guest || type > LoginType::GameCenter) return;
    const bool isGuest = type == LoginType::Guest;
    txtLogin->text = isGuest ? "Login" : "Logged in";
    buttonLogin->interactable = isGuest;
    // A guest sees the Facebook and Google Play icons together; after login only the icon of the
    // account in use remains. The Game Center icon is never shown to a guest.
    iconFB->SetActive(isGuest || type == LoginType::Facebook);
    iconGooglePlay->SetActive(isGuest || type == LoginType::GooglePlay);
    iconGameCenter->SetActive(type == LoginType::GameCenter);
}

void SettingsController::OnLoginClick() { PopupOnDemand(popupLogin, popupLoginPrefab).DoShow(); }

void SettingsController::RefreshSaveGame() {
    // A backup made on Monday at 10:00 allows the next one just after 10:00 on Tuesday. At that
    // exact moment it is still refused.
    const bool canSave = Calendar::Now() > Profile().lastSaveTime + kBackupInterval;
    canSaveContainer->SetActive(canSave);
    notSaveContainer->SetActive(!canSave);
    btnSave->interactable = canSave;
    if (!canSave) StartCountDown();
}

void SettingsController::StartCountDown() {
    // Refresh can run many times while a backup is not yet allowed; stopping the old routine first
    // leaves one countdown writing the text.
    StopCountDown();
    countdown = StartRoutine(CountDown());
}

Routine SettingsController::CountDown() {
    // Fixed for this run. A newer backup time takes effect when Refresh starts the countdown
    // again.
    const DateTime target = Profile().lastSaveTime + kBackupInterval;
    while (Calendar::Now() < target) {
        // Rounded down to whole seconds, so 59.8 seconds left reads as 59.
        UpdateCountdownTime(std::chrono::floor<std::chrono::seconds>(target - Calendar::Now()));
        co_await Seconds(1);
    }
    // At the exact target time Refresh still finds saving refused and starts a new countdown,
    // which has nothing to wait for. The frame in between lets the clock move on instead of going
    // round at once.
    co_await NextFrame();
    Refresh();
}

void SettingsController::UpdateCountdownTime(std::chrono::seconds timeLeft) {
    txtSaveCountdown->text = TimeText::Short(timeLeft);
}

void SettingsController::OnClickButtonBackupData() {
    if (ApplicationManager::StoredLoginType() != LoginType::Guest) {
        // Refresh is handed over as the callback, so that the button and countdown can follow the
        // new save time.
        StartRoutine(ApplicationManager::UploadToFirebaseStorage({this, &Self::Refresh}));
        return;
    }
    const auto answer = [this](int button) {
        // Any other answer just leaves the player a guest, with nothing uploaded.
        if (button == AlertPanel::kOkIndex) OnLoginClick();
    };
    AlertPanel::instance()->show("Please login!", "Please login to Backup Data on the cloud", "Login",
                                 Constant::kCancel, {this, answer});
}

void SettingsController::OnClickChangeName() { PopupOnDemand(changeName, changeNamePrefab).DoShow(); }

void SettingsController::OnClickButtonRate() {
    DataReminder::Instance().rateTemplate.Make(SceneObject::FindInScene("Canvas"));
}

void SettingsController::ViewMoreGames() { Platform::Get().device->OpenAddress(BuildSettings::Get().moreGamesUrl); }
