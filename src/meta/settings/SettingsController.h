// The settings panel of the home stack: sensitivity, the audio switches, the account with its daily cloud backup, and
// the ways to renaming, the gift code, the credits and the rating prompt.
#pragma once

#include <chrono>

#include "core/popups/BaseManager.h"
#include "engine/scene/Template.h"
#include "ui/navigation/PanelController.h"

class Button;
class ChangeNameController;
class PopupLoginController;
class Slider;
class Text;
class Toggle;

class SettingsController : public PanelController {
    COMPONENT(SettingsController, PanelController)

public:
    void PanelWillAppear() override;
    // Over its parent, in a scene without a panel stack.
    void DoShow();
    void Refresh();

    void OnValueChanged();
    void OnChangeToggleMusic(bool value);
    void OnChangeToggleSound(bool value);
    void OnLoginClick();
    void OnClickButtonBackupData();
    void OnClickChangeName();
    void OnClickButtonRate();
    void OnClickButtonGiftCode() { PushPanel(giftCodePrefab); }
    void ViewCredit() { PushPanel(creditPanelPrefab); }
    void ViewMoreGames();
    void OnClickButtonBack() { GoBack(); }

private:
    void DoRefreshPanelSensitivity();
    void DoRefreshPanelAudio();
    void RefreshLoginButton();
    void RefreshSaveGame();
    void StartCountDown();
    void StopCountDown() { countdown.Stop(); }
    Routine CountDown();
    void UpdateCountdownTime(std::chrono::seconds timeLeft);

    Template giftCodePrefab, creditPanelPrefab, popupLoginPrefab, changeNamePrefab;
    Handle<Slider> sliderSensitivity;
    Handle<Text> textSensitivity;
    Handle<Toggle> toggleMusic, toggleSound;
    Handle<Button> buttonLogin;
    Handle<Text> txtLogin;
    Handle<SceneObject> iconFB, iconGooglePlay, iconGameCenter;
    Handle<Button> btnSave;
    Handle<SceneObject> canSaveContainer, notSaveContainer;
    Handle<Text> txtSaveCountdown;

    Handle<PopupLoginController> popupLogin;
    Handle<ChangeNameController> changeName;
    RoutineHandle countdown;
};

class SettingsManager : public BaseManager<SettingsManager, SettingsController> {};
