#include "devtools/showcases/ProgressTests.h"

#include "core/application/ApplicationManager.h"
#include "data/DataManager.h"
#include "data/records/Zorv_AchievementData.h"
#include "data/save/JsonFieldOnlyMapper.h"
#include "engine/scene/Registration.h"
#include "meta/achievements/AchievementDetailsManager.h"
#include "meta/achievements/AchievementListController.h"
#include "meta/achievements/AchievementNotificationManager.h"
#include "meta/settings/ChangeNameController.h"
#include "meta/settings/SettingsController.h"
#include "meta/social/InviteFriendController.h"
#include "meta/social/ViewCharacterController.h"

REGISTER_COMPONENT(AchievementNotificationTest, ACTIONS(OnClickShow, OnClickShowUpgrade));
REGISTER_COMPONENT(AchievementListTest, ACTIONS(OnClickShow));
REGISTER_COMPONENT(AchievementDetailsTest, ACTIONS(OnClickShow));
REGISTER_COMPONENT(SettingsTest, ACTIONS(OnClick));
REGISTER_COMPONENT(ChangeNameTest, ACTIONS(OnClick));
REGISTER_COMPONENT(ViewCharacterTest, FIELDS(row), ACTIONS(OnClick));
REGISTER_COMPONENT(InviteFriendTest, ACTIONS(OnClick));

void AchievementNotificationTest::OnWake() { AchievementListManager::DoInstall(); }

void AchievementNotificationTest::OnClickShow() { AchievementNotificationManager::DoShow(); }

void AchievementNotificationTest::OnClickShowUpgrade() {
    AchievementNotificationManager::DoShowAchievementUpgrade("Hot Blood Killer");
}

void AchievementListTest::OnClickShow() {
    AchievementListController& list = AchievementListManager::Controller();
    list.SetActive(true);
    list.ShowOnPanel(*list.Object().Parent());
}

Routine AchievementDetailsTest::OnClickShow() {
    const auto achievement = Profile().achievementData().listGlobalAchievement.at(0);
    co_await AchievementDetailsManager::DoShow(achievement);
    if (achievement->isReceived) Log::Info("Received");
}

void SettingsTest::OnClick() { SettingsManager::Controller().DoShow(); }

void ChangeNameTest::OnClick() { ChangeNameManager::DoShow(); }

void ViewCharacterTest::OnClick() {
    WSLeaderboardItem item =
        row.empty() ? Profile().GenerateLeaderboardItem() : JsonFieldOnlyMapper::ToObject<WSLeaderboardItem>(row);
    item.me = row.empty();
    ViewCharacterManager::Controller().DoShow(item);
}

void InviteFriendTest::OnClick() {
    ApplicationManager::instance()->LoginFB(
        {this, [] { ReminderController::Instance()->inviteFriendController().ShowPopup(); }});
}
