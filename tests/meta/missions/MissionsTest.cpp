/*
 * Drives the missions panel through scripted taps and checks payment, level-ups, the countdown and
 * renewal. The fixture edits the profile's mission record directly, so a test prepares missions
 * with Complete or ExpireIn before OpenMissions shows them. Results are read back from the
 * profile, the reported events and the texts on screen.
 */
#include <gmock/gmock.h>

#include "data/DataManager.h"
#include "data/config/Zorv_GameInfomation.h"
#include "data/records/Zorv_MissionData.h"
#include "data/records/Zorv_UserData.h"
#include "engine/audio/Audio.h"
#include "engine/canvas/graphics/Text.h"
#include "meta/missions/MissionListItemController.h"
#include "meta/missions/MissionListPanelController.h"
#include "support/Analytics.h"
#include "support/HomeTest.h"

namespace {

using Item = Zorv_IItemInfo::NameOfItem;
using testing::Contains;
using testing::StartsWith;

class MissionsTest : public HomeTest {
protected:
    static Zorv_MissionData& Missions() { return Profile().missionData(); }

    // Reaching the target is what makes a mission claimable. Its rewards are replaced by this
    // single one, so a test can expect exact totals. An index beyond the list throws from at().
    static void Complete(int index, Zorv_RewardDetail reward) {
        Zorv_MissionDetail& mission = *Missions().missions.at(index);
        mission.currentValue = mission.valueTarget;
        mission.rewards = {reward};
    }

    static void ExpireIn(double seconds) {
        Missions().numberOfCreatedMission = 99;
        Missions().timeReset = Calendar::AddSeconds(Calendar::Now(), seconds);
    }

    void OpenMissions() { Play("tap /League/Missions\nwait 1"); }
    static SceneObject& Panel() { return Stack().topPanel()->Object(); }
    static std::string ShownLevel() { return SceneObject::FindInScene("Star/Level")->Require<Text>().text; }
};

TEST_F(MissionsTest, AClaimPaysOnceAndOnlyForAClaimableMission) {
    ExpireIn(600);  // A claimed mission then stays in its row.
    Complete(0, {Item::Mineral, 70});
    OpenMissions();
    // Both passes click every row, unfinished ones included, so a balance of exactly 70 rules out
    // a second payment and a payment for an unfinished mission.
    for (int tap = 0; tap < 2; ++tap) {
        for (const auto& row : Panel().GetAllInChildren<MissionListItemController>()) row->OnClaimClick();
    }
    EXPECT_EQ(Profile().mineral, 70);
    EXPECT_THAT(ReportedEvents(), Contains("vx_mission_complete mission_id=KillMonster").Times(1));
    Play("wait 0.1\nexpect \"Done\"\nexpect-no \"Claim All\"");
}

TEST_F(MissionsTest, ClaimAllShowsEachLevelGainedInTurnAndThenLeaves) {
    const auto& levels = GameInfo().player.expPerLevel;
    Complete(0, {Item::Exp, static_cast<int>(levels[0])});
    Complete(2, {Item::Exp, static_cast<int>(levels[1])});
    OpenMissions();
    Play("expect-no /Countdown\ntap \"Claim All\"");
    for (const char* level : {"2", "3"}) {
        Play("wait 1.2");
        EXPECT_EQ(ShownLevel(), level);
        // The count is the same for both levels, so the second level-up does not pile up on the
        // first.
        EXPECT_EQ(Stack().Count(), 2);
        Play("tap \"Collect\"");
    }
    Play("wait 1.2");
    EXPECT_EQ(Stack().Count(), 1);
    EXPECT_EQ(Audio::PlayCount("ui_level_up"), 2);
    EXPECT_THAT(ReportedEvents(), Contains(StartsWith("vx_mission_complete")).Times(2));
}

TEST_F(MissionsTest, OneCountdownRunsHoweverOftenThePanelIsRefreshed) {
    ExpireIn(600);
    OpenMissions();
    for (int i = 0; i < 10; ++i) {
        Panel().Require<MissionListPanelController>().Refresh();
        // Spacing the refreshes by 0.1 seconds would put leftover countdowns out of step, and
        // their writes could not hide behind one another.
        Play("wait 0.1");
    }
    std::string& text = Panel().FindChild("Content/Countdown/Label")->Require<Text>().text;
    int writes = 0;
    for (int i = 0; i < 30; ++i) {
        // An emptied label that has text again was written in between. Thirty steps of 0.1 seconds
        // make 3 seconds, so one countdown ticking each second writes about three times.
        text.clear();
        Play("wait 0.1");
        writes += !text.empty();
    }
    EXPECT_NEAR(writes, 3, 1);
}

TEST_F(MissionsTest, TheCountdownHidesWholeDaysAndRenewsTheMissionsAtZero) {
    // This is 1 day, 2 hours, 3 minutes and 30 seconds. The day is dropped and the wait takes
    // about a second, hence the open-ended 02:03:2.
    ExpireIn(26 * 3600 + 210);
    OpenMissions();
    Play("expect \"New Missions in 02:03:2\"");
    const auto before = Missions().missions;
    Play("clock 100000\nwait-for \"Resetting..\" 2\nwait-for \"New Missions in 00:09:5\" 2");
    EXPECT_NE(Missions().missions, before);
}

}  // namespace
