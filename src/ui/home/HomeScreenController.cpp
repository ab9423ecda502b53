/*
 * Runs the home scene around its panel stack and reads the profile afresh on each call.
 * UpdatePlayerInfo carries the wallet to the two counters, the header and the gold record, so code
 * that changes the wallet has to call it again. Questions about money go through Ask to an alert,
 * and an accepted one pushes a shop panel on the stack. The stack reports its moves back here,
 * which switches the ship preview off on the way to other panels and rebuilds it on the return
 * home.
 */
#include "ui/home/HomeScreenController.h"

#include "combat/ship/PcPlayerManager.h"
#include "core/Constant.h"
#include "core/GamePlaySetting.h"
#include "core/analytics/FirebaseInit.h"
#include "core/application/ApplicationManager.h"
#include "core/audio/AudioManager.h"
#include "core/popups/PopupOnDemand.h"
#include "core/scenes/SceneLoader.h"
#include "core/widgets/AlertPanel.h"
#include "core/widgets/NoticeController.h"
#include "data/DataManager.h"
#include "data/ProfileEvents.h"
#include "data/TempDataManager.h"
#include "data/config/Zorv_GameInfomation.h"
#include "data/records/WSLeaderboardItem.h"
#include "data/records/Zorv_AchievementData.h"
#include "data/records/Zorv_GameStatisticData.h"
#include "data/records/Zorv_UserData.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/render/Camera.h"
#include "engine/scene/Registration.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "gameplay/field/StaticObj.h"
#include "meta/account/PopupLoginController.h"
#include "meta/achievements/AchievementNotificationManager.h"
#include "meta/missions/Panel_LevelUpRewards.h"
#include "services/adverts/AdvertisingManager.h"
#include "services/scores/PendingScore.h"
#include "services/store/IAPManager.h"
#include "ui/hangar/HomePanelController.h"
#include "ui/home/Panel_Header.h"
#include "ui/navigation/PanelNavigationController.h"

REGISTER_COMPONENT(HomeScreenController,
                   FIELDS(achievementListPanelPrefab, popupLoginPrefab, panelLevelUpRewards, panelHeader, playerManager,
                          previewCamera, contentNavigationController, coinBuyPanel, diamondBuyPanel, noticeController,
                          panelSlideSound, txtGold, txtCrystal),
                   ACTIONS(OnButtonPurchaseGoldClicked, OnButtonPurchaseCrystalClicked, OnButtonLoadGameSceneClicked,
                           OnButtonResetClicked, OnButtonLogoutClicked));

namespace {
constexpr float kPreviewShotRange = 7;

// Runs at each start of the scene. An absent team, or one with a score of zero or less, is not
// submitted.
void TrySubmitScore() {
    const auto& pending = Profile().cachedBestTeam;
    if (pending && pending->score > 0) SubmitPendingScore();
}

// std::exchange stores the new text and returns the old one for the comparison. Going from "120"
// to "150" sets the trigger; showing "150" again, or filling an empty counter, does not. When the
// text changes, GetInParents must find an Animator.
void ShowAmount(Text& counter, int amount) {
    const std::string before = std::exchange(counter.text, std::to_string(amount));
    if (!before.empty() && before != counter.text) counter.Object().GetInParents<Animator>()->SetTrigger("Changed");
}
}  // namespace

void HomeScreenController::OnEnable() {
    // Handlers are named by object and method, so OnDisable can remove them by building an equal
    // pair. A handler added here needs its counterpart there.
    contentNavigationController->willMoveToPanelController.Add({this, &Self::ContentWillNavigateToPanel});
    contentNavigationController->didMoveToPanelController.Add({this, &Self::ContentDidNavigateToPanel});
    ProfileEvents::onLoginReminderDue.Add({this, &Self::ShowLoginReminder});
    IAPManager::onPurchaseSuccess.Add({this, [this](const std::string&) { UpdatePlayerInfo(); }});
    AchievementNotificationManager::ControllerUpgrade().OnAchievementNotificationUpgradeClick.Add(
        {this, &Self::ShowAchievementList});
    ApplicationManager::RegisterBackKeyHandler({this, &Self::OnKeyBackClicked});
}

void HomeScreenController::OnDisable() {
    // The stack's handle may already be empty at this point, and then there is nothing to
    // unsubscribe from.
    if (contentNavigationController) {
        contentNavigationController->willMoveToPanelController.Remove({this, &Self::ContentWillNavigateToPanel});
        contentNavigationController->didMoveToPanelController.Remove({this, &Self::ContentDidNavigateToPanel});
    }
    ProfileEvents::onLoginReminderDue.Remove({this, &Self::ShowLoginReminder});
    // Asked first, so that leaving the scene does not reach for a controller that was not
    // initialized.
    if (AchievementNotificationManager::isControllerUpgradeInitialized()) {
        AchievementNotificationManager::ControllerUpgrade().OnAchievementNotificationUpgradeClick.Remove(
            {this, &Self::ShowAchievementList});
    }
    ApplicationManager::RemoveBackKeyHandler({this, &Self::OnKeyBackClicked});
}

void HomeScreenController::OnStart() {
    AdvertisingManager::Instance()->LoadAdIfNeeded();
    UpdatePlayerInfo();
    StaticObj::ReCalculateGamePlayRect();
    CheckForIntertitialAds();
    // If Firebase is not ready by now, this start of the scene sends neither property.
    if (FirebaseInit::isFirebaseInitialized) {
        ApplicationManager::SetUserProperty("vx_is_paying_user", Profile().isPayingUser ? "True" : "False");
        ApplicationManager::SetUserProperty("deviceId", Zorv_UserData::deviceId);
    }
    TrySubmitScore();
}

void HomeScreenController::UpdatePlayerInfo() {
    DataManager& profile = Profile();
    ShowAmount(*txtGold, profile.mineral);
    ShowAmount(*txtCrystal, profile.diamond);
    panelHeader->Refresh();

    // A reference into the statistics, so the assignment below changes the record itself. With a
    // record of 80000 and a wallet of 100500, both the record and the achievement get 100500;
    // spending down to 500 afterwards lowers neither.
    auto& mostGold = profile.gameStatisticData().maxMineralCollected;
    if (mostGold < profile.mineral) {
        mostGold = profile.mineral;
        profile.achievementData().SetValueToAchivement(Zorv_IAchievementInfo::Type::Get100000Mineral, mostGold);
    }
}

void HomeScreenController::CheckForIntertitialAds() {
    DataManager& profile = Profile();
    const Zorv_GameInfomation& rules = GameInfo();
    // The first video and the later ones have separate thresholds. If the rules say 5 and 3, the
    // first needs five counted games and each later one three, since the count restarts at zero.
    const int battlesNeeded = profile.didStartIntertitial ? rules.intertitialShowAgainAt : rules.intertitialStartAt;
    const double sinceLast = Calendar::SecondsBetween(profile.lastIntertitialShowedTime, Calendar::Now());
    // The delay must be exceeded: with a minimum of 60 seconds, exactly 60 still waits.
    if (profile.gameCountForIntertitial < battlesNeeded || sinceLast <= rules.intertitialMinDelayInSecond) return;
    if (profile.isPayingUser || !AdvertisingManager::Instance()->IsVideoReady()) return;

    // Reached only when a video is really requested. A player who qualifies while none is ready
    // keeps the count and the old time, and is tested again at the next start of the scene.
    profile.didStartIntertitial = true;
    AdvertisingManager::Instance()->ShowVideo();
    profile.gameCountForIntertitial = 0;
    profile.lastIntertitialShowedTime = Calendar::Now();
}

// Returns false as soon as the question is up, without waiting for the answer. Nothing resumes the
// purchase after a visit to the shop, so the player has to try again.
bool HomeScreenController::PayOrPrompt(const PriceInfo& price) {
    if (price.IsEnoughCash()) {
        price.PayCash();
        return true;
    }
    PromptToAfford(price);
    return false;
}

void HomeScreenController::PromptToAfford(const PriceInfo& price) {
    // Any currency other than Diamond leads to the gold shop.
    if (price.currency == PriceInfo::Currency::Diamond) {
        PromtForMoreDiamond();
    } else {
        PromtForMoreMoney();
    }
}

void HomeScreenController::PromtForMoreMoney() {
    Ask("Not Enough Gold", "Do you want to get more Gold?", Constant::kOk, "Close",
        {this, &Self::OnButtonPurchaseGoldClicked});
}

void HomeScreenController::PromtForMoreDiamond(Callback<> beforeShop) {
    // The alert answers after this method has returned, so the callback is captured by value. The
    // default empty one is called like any other.
    const auto openShop = [this, beforeShop] {
        beforeShop();
        OnButtonPurchaseCrystalClicked();
    };
    Ask("Not Enough Diamond", "Do you want to get more diamond?", Constant::kOk, "Close", {this, openShop});
}

void HomeScreenController::ShowLoginReminder() {
    // Tested when the event arrives: a player whose stored login is not a guest's sees no
    // reminder.
    if (ApplicationManager::StoredLoginType() != LoginType::Guest) return;
    const auto showPopup = [this] { PopupOnDemand(popupLogin, popupLoginPrefab).DoShow(); };
    Ask("Login Reminder", "Please Login to Backup Data on Google Cloud", "Login", Constant::kCancel, {this, showPopup});
}

void HomeScreenController::Ask(const std::string& title, const std::string& question, const std::string& accept,
                               const std::string& decline, Callback<> onAccept) {
    // The alert reports the index of the pressed button. Anything but kOkIndex ends here without a
    // further call.
    const auto answer = [onAccept](int button) {
        if (button == AlertPanel::kOkIndex) onAccept();
    };
    AlertPanel::instance()->show(title, question, accept, decline, {this, answer});
}

void HomeScreenController::ShowNotice(const std::string& text, SceneObject& panel, Vec3 localPosition,
                                      bool isSuccessNotice) {
    noticeController->ShowNotice(text, panel, localPosition, isSuccessNotice);
}

void HomeScreenController::ShowNotice(const std::string& text, SceneObject& panel) {
    ShowNotice(text, panel, noticeController->defaultPosition, true);
}

// The event is logged when the panel is requested, not when it closes. The caller can wait on the
// returned handle.
RoutineHandle HomeScreenController::ShowLevelUpRewardPanel(int level) {
    ApplicationManager::LogEvent("vx_player_level_up", {{"level", level}});
    return panelLevelUpRewards->Show(level);
}

void HomeScreenController::ShowAchievementList() { contentNavigationController->Push(achievementListPanelPrefab); }

void HomeScreenController::ContentWillNavigateToPanel(PanelNavigationController&, PanelController& panel) {
    AudioManager::PlaySound(panelSlideSound);
    // The preview goes off before the slide to another panel begins. On the way home it stays off
    // until ContentDidNavigateToPanel, when the slide is over.
    if (!panel.Get<HomePanelController>()) playerManager->SetActive(false);
}

// The stack raises this after a push or a pop, but not for its initial panel, so the preview's
// first setup does not come from here.
void HomeScreenController::ContentDidNavigateToPanel(PanelNavigationController&, PanelController& panel) {
    if (!panel.Get<HomePanelController>()) return;
    playerManager->SetActive(true);
    SetUpPlayer();
    Log::Info("Did navigate to home");
}

void HomeScreenController::SetUpPlayer() {
    playerManager->Reset();
    playerManager->Install();
    playerManager->SetRangeShot(kPreviewShotRange);
    playerManager->StartShotAll();
}

void HomeScreenController::OnKeyBackClicked() {
    // With a panel below the top, the key pops; on the last one it asks about quitting. The stack
    // ignores a pop during a transition, so a second press in mid-slide has no effect.
    if (contentNavigationController->nextToTopPanel()) return contentNavigationController->PopPanelController();
    Ask("Are you sure?", "Are you sure you want to quit the game?", Constant::kQuit, Constant::kCancel,
        {this, &Engine::RequestQuit});
}

// Does nothing if this shop is already on top; if it lies deeper in the stack, it moves to the
// top. The panel comes from a field and is not made anew on a push, so on a stack that destroys
// what it pops it needs keepWhenPopped. The same goes for the diamond shop.
void HomeScreenController::OnButtonPurchaseGoldClicked() {
    contentNavigationController->pushPanelController(*coinBuyPanel);
}

void HomeScreenController::OnButtonPurchaseCrystalClicked() {
    contentNavigationController->pushPanelController(*diamondBuyPanel);
}

void HomeScreenController::OnButtonLoadGameSceneClicked() { SceneLoader::LoadLevel(Constant::kSceneGamePlay); }

void HomeScreenController::OnButtonResetClicked() {
    if (!GamePlaySetting::isTestMode) return;
    // The data is reset before the login scene is loaded, so that the scene starts from the
    // cleared state.
    TempDataManager::DestroyInstance();
    DataManager::ResetToDefault();
    ApplicationManager::ClearLoginInfo();
    Scenes::Load(Constant::kSceneLogin);
}

void HomeScreenController::OnButtonLogoutClicked() {
    if (!GamePlaySetting::isTestMode) return;
    // Unlike the reset, this changes just the flag and leaves the profile as it is.
    Preferences::SetInt(Constant::kLogedIn, 0);
    Scenes::Load(Constant::kSceneLogin);
}
