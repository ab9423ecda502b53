// The shell of the scene "Home": the panel stack and what stays around it. Screens reach it through Instance() to
// refresh the wallet, to prompt for money and to show a toast. It also serves the scene's back key.
#pragma once

#include <string>

#include "core/Singleton.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

class Camera;
class NoticeController;
class Panel_Header;
class Panel_LevelUpRewards;
class PanelController;
class PanelNavigationController;
class PcPlayerManager;
class PopupLoginController;
class Text;
struct PriceInfo;

class HomeScreenController : public Component, public Singleton<HomeScreenController> {
    COMPONENT(HomeScreenController, Component)
public:
    // After any change of the wallet, the name or the experience.
    void UpdatePlayerInfo();

    // Pays the price. With too little it offers that currency's shop instead, and returns false.
    bool PayOrPrompt(const PriceInfo& price);
    void PromptToAfford(const PriceInfo& price);
    void PromtForMoreMoney();
    // `beforeShop` runs if the player accepts.
    void PromtForMoreDiamond(Callback<> beforeShop = {});
    void ShowLoginReminder();

    void ShowNotice(const std::string& text, SceneObject& panel, Vec3 localPosition, bool isSuccessNotice);
    void ShowNotice(const std::string& text, SceneObject& panel);
    // Ends when the player has closed the panel.
    RoutineHandle ShowLevelUpRewardPanel(int level);
    void ShowAchievementList();
    // Rebuilds the ship preview from the profile.
    void SetUpPlayer();

    void OnButtonPurchaseGoldClicked();
    void OnButtonPurchaseCrystalClicked();
    // A battle that costs no energy.
    void OnButtonLoadGameSceneClicked();
    // These two work only in test mode.
    void OnButtonResetClicked();
    void OnButtonLogoutClicked();

    void OnWake() override { RegisterInstance(); }
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    Handle<PanelNavigationController> contentNavigationController;
    Handle<Camera> previewCamera;  // Embedded: the hangar shows it in a CameraView.

private:
    void CheckForIntertitialAds();
    void ContentWillNavigateToPanel(PanelNavigationController& stack, PanelController& panel);
    void ContentDidNavigateToPanel(PanelNavigationController& stack, PanelController& panel);
    void OnKeyBackClicked();
    // An alert whose second button only closes it.
    void Ask(const std::string& title, const std::string& question, const std::string& accept,
             const std::string& decline, Callback<> onAccept);

    Template achievementListPanelPrefab;
    Template popupLoginPrefab;
    Handle<Panel_Header> panelHeader;
    Handle<PcPlayerManager> playerManager;
    Handle<PanelController> coinBuyPanel, diamondBuyPanel;
    Handle<NoticeController> noticeController;
    AudioClip panelSlideSound;
    Handle<Panel_LevelUpRewards> panelLevelUpRewards;
    Handle<Text> txtGold, txtCrystal;

    Handle<PopupLoginController> popupLogin;
};
