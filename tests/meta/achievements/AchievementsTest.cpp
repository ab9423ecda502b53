/*
 * Completes achievements in the profile and claims them through the list, the details popup and
 * the toast, at home and in battle. Rewards are checked in the profile, and repeated claims
 * through the reported analytics events, the sound count and the popup stack. Several tests press
 * a button twice on purpose, because a claim must pay only once.
 */
#include <gmock/gmock.h>

#include "data/DataManager.h"
#include "data/records/Zorv_AchievementData.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Scenes.h"
#include "gameplay/overlays/ResultsManager.h"
#include "meta/achievements/AchievementDetailsManager.h"
#include "support/Analytics.h"
#include "support/BattleTest.h"
#include "support/HomeTest.h"

namespace {

using testing::Contains;
using testing::StartsWith;

class AchievementsTest : public HomeTest {
protected:
    static Zorv_AchievementData& Achievements() { return Profile().achievementData(); }

    // Writes the target straight into the entry instead of going through SetValueToAchivement, so
    // a test can prepare a claimable achievement in one step. The reference is to the profile's
    // own entry, not to a copy.
    static Zorv_AchievementDetail& Complete(int id) {
        Zorv_AchievementDetail& achievement = *Achievements().GetAchievementDetail(id);
        achievement.currentValue = achievement.myInfo()->valueTarget;
        return achievement;
    }
};

TEST_F(AchievementsTest, ReceivingInTheDetailsMovesTheRowFromTheTopToTheEnd) {
    Complete(7);
    Play("tap /League/Achievements\nwait 1");
    EXPECT_EQ(Achievements().listGlobalAchievement.front()->id, 7);
    Play("tap \"Receive\"\nwait 1\nexpect \"100%\"\ntap /Details/Receive\nwait 1\nexpect-no \"Claim All\"");
    EXPECT_EQ(Achievements().listGlobalAchievement.back()->id, 7);
    EXPECT_GT(Profile().diamond, 0);
}

TEST_F(AchievementsTest, ClaimAllReportsEachOnceAndLeavesEvenAfterADoubleTap) {
    for (int id : {0, 3, 7}) Complete(id);
    Play("tap /League/Achievements\nwait 1\ntap \"Claim All\"\ntap \"Claim All\"\nwait 1");
    // Three achievements give three events, but the whole batch plays the sound once, and the
    // second tap must not close or open anything more on the stack.
    EXPECT_THAT(ReportedEvents(), Contains(StartsWith("vx_unlock_achievement")).Times(3));
    EXPECT_EQ(Audio::PlayCount("ui_get_diamond"), 1);
    EXPECT_EQ(Stack().Count(), 1);
}

TEST_F(AchievementsTest, ReceivingABattlesCopyPaysOnceAndMarksTheListedEntry) {
    // The popup gets a separate copy, as its own shared object. Receiving it must therefore also
    // mark the listed entry, or HasClaimable would stay true.
    AchievementDetailsManager::DoShow(std::make_shared<Zorv_AchievementDetail>(Complete(0)));
    Play("wait 1");
    AchievementDetailsManager::Controller().OnClickButtonReceve();
    AchievementDetailsManager::Controller().OnClickButtonReceve();
    EXPECT_FALSE(Achievements().HasClaimable());
    EXPECT_THAT(ReportedEvents(), Contains("vx_unlock_achievement achievement_id=0").Times(1));
}

TEST_F(AchievementsTest, TheUpgradeToastShowsTheLatestNameAndLeadsToTheListOnEveryVisit) {
    Scenes::Load("Home");
    Play("wait 2");
    // The values 5 and 15 complete two steps of the same type, so the second toast must carry the
    // new name rather than the first one.
    Achievements().SetValueToAchivement(Zorv_IAchievementInfo::Type::LevelOfBullet, 5);
    Play("wait 3\nexpect \"Sharper Teeth\"");
    Achievements().SetValueToAchivement(Zorv_IAchievementInfo::Type::LevelOfBullet, 15);
    Play("wait 2\ntap \"Heavy Hitter\"\nwait 2\nexpect /AchievementPanel\nexpect-no \"Achievement unlocked!\"");
    EXPECT_EQ(Audio::PlayCount("ui_achievement"), 2);
}

using AchievementsInBattleTest = BattleTest;

TEST_F(AchievementsInBattleTest, ACompletionIsAnnouncedAndCanBeReceivedBeforeTheResults) {
    BeginBattle();
    Profile().achievementData().AddValueToAchivement(Zorv_IAchievementInfo::Type::CollectJewels, 50);
    Play("wait 1\nexpect \"Achievement unlocked!\"");
    Battle().SetUpEndGame(Status::win, 0);
    Play("wait-for \"Magpie\"\nwait 2");
    EXPECT_FALSE(ResultsManager::isShowing());
    // Read while the details popup still holds back the results, so that the gain measured below
    // includes the claim.
    const int diamonds = Profile().diamond;
    Play("tap \"Receive\"");
    AwaitResults();
    EXPECT_GT(Profile().diamond, diamonds);
}

}  // namespace
