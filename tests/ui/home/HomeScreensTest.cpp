/*
 * Checks the home scene's panels, popups and offers with scripts of taps, keys and clock changes,
 * and then looks at the profile or the reported events. Conditions that are examined on entering
 * the scene are set in the profile first and then met by loading the scene again. Several tests
 * repeat a visit or a tap, since their subject is what a closed panel or an earlier purchase
 * leaves behind.
 */
#include <gmock/gmock.h>

#include "core/application/ApplicationManager.h"
#include "core/helpers/ComponentExtension.h"
#include "data/DataManager.h"
#include "data/config/Zorv_GameInfomation.h"
#include "data/records/WSLeaderboardItem.h"
#include "data/records/Zorv_EnergyData.h"
#include "data/records/Zorv_GameStatisticData.h"
#include "data/records/Zorv_ShipData.h"
#include "engine/canvas/controls/InputField.h"
#include "engine/scene/Scenes.h"
#include "support/Analytics.h"
#include "support/HomeTest.h"
#include "ui/extras/CreditsController.h"
#include "ui/home/HomeScreenController.h"
#include "ui/navigation/PanelNavigationController.h"
#include "ui/shops/RefillEnergyController.h"
#include "ui/shops/VideoOfferController.h"

namespace {
class HomeScreensTest : public HomeTest {
protected:
    void ShowRefill() {
        const Template popup("Home/Shops/RefillEnergy");
        ComponentExtension::InstantiateAdvance<RefillEnergyController>(popup, &Home().Object()).DoShow();
        Play("wait 1");
    }

    // Entering the scene anew repeats its checks on arrival, while the profile in memory stays as
    // the test has set it.
    void Revisit() {
        Scenes::Load("Home");
        Play("wait 1");
    }
};

TEST_F(HomeScreensTest, TheBackKeyPopsAndAtTheRootAsksToQuit) {
    Open("Home/Extras/Credits");
    // The second press comes only 0.3 seconds after the first. It must not be taken for a press at
    // the root, which would ask about quitting.
    Play("back\nwait 0.3\nback\nwait 1\nexpect-no \"Are you sure?\"");
    EXPECT_EQ(Stack().Count(), 1);
    Play("back\nwait-for \"Are you sure?\" 1");
}

TEST_F(HomeScreensTest, TheToastAndBadgesOutliveThePanelThatTheySatOn) {
    Profile().mineral = 1000;
    // The second visit shows whether the first panel took the badge or the toast with it when it
    // was popped.
    for (int visit = 0; visit < 2; ++visit) {
        Open("Home/Ships/BoostPanel");
        Play(
            "expect /BoostPanel/NoticeBadge\ntap /BoostRow/Upgrade\nwait 0.2\nexpect \"Upgrade "
            "Successful\"\nback\nwait 4");
    }
}

TEST_F(HomeScreensTest, TheMostGoldEverHeldOnlyRises) {
    for (const int gold : {700, 200}) {
        Profile().mineral = gold;
        Home().UpdatePlayerInfo();
    }
    EXPECT_EQ(Profile().gameStatisticData().maxMineralCollected, 700);
}

TEST_F(HomeScreensTest, TheBetweenGamesVideoWaitsForItsCountItsDelayAndAPlayerWhoNeverPaid) {
    const int due = GameInfo().intertitialStartAt;
    // The first three cases each miss one condition: a battle too few, a video 10 seconds ago, a
    // player who has paid. The last one meets them all.
    const struct {
        int battles;
        double secondsSinceLast;
        bool isPaying, shows;
    } cases[] = {
        {due - 1, 1e6, false, false}, {due, 10, false, false}, {due, 1e6, true, false}, {due, 1e6, false, true}};

    for (const auto& [battles, secondsSinceLast, isPaying, shows] : cases) {
        Profile().gameCountForIntertitial = battles;
        Profile().lastIntertitialShowedTime = Calendar::AddSeconds(Calendar::Now(), -secondsSinceLast);
        Profile().isPayingUser = isPaying;
        Revisit();
        EXPECT_EQ(Profile().didStartIntertitial, shows);
        // The count starts again from zero when the video is shown and is otherwise kept for the
        // next visit.
        EXPECT_EQ(Profile().gameCountForIntertitial, shows ? 0 : battles);
    }
}

TEST_F(HomeScreensTest, APendingScoreIsSentAgainUnlessItIsZero) {
    for (const int score : {0, 120}) {
        Profile().cachedBestTeam = std::make_shared<WSLeaderboardItem>(Profile().GenerateLeaderboardItem());
        Profile().cachedBestTeam->score = score;
        Revisit();
        // A score of 120 is sent and leaves the cache; a score of 0 stays there unsent.
        EXPECT_EQ(Profile().cachedBestTeam != nullptr, score == 0);
    }
}

TEST_F(HomeScreensTest, PurchasesReportWhatWasBought) {
    Profile().mineral = Profile().diamond = 10000;
    Open("Home/Ships/ShipPanel");
    // The order decides the ship in the reports: the survivors are upgraded on Ship00 before Next,
    // the ammo on Ship01 after its unlocking. Pack2 is reported as pack_id=1, counted from zero.
    Play(R"(tap /Survivors/Upgrade
            tap /ShipPanel/Next
            tap /ForSale/Unlock
            tap /Bullets/Upgrade
            tap /Wallet/Gold
            wait 1
            tap /GoldShop/Pack2/Buy)");
    EXPECT_THAT(
        ReportedEvents(),
        ::testing::IsSupersetOf({"vx_ship_upgrade_survivor_power ship_id=Ship00 survior_power_level=2",
                                 "vx_ship_unlock ship_id=Ship01", "vx_ship_upgrade_ammo ship_id=Ship01 ammo_level=2",
                                 "vx_gold_exchange pack_id=1"}));
}

TEST_F(HomeScreensTest, SurvivorPowerFollowsItsOwnLevel) {
    Zorv_ShipDetail& ship = *Profile().shipData().currentShipDetail();
    ship.bulletLevel = 50;  // Beyond the end of the survivors' table.
    ship.survivorPowerLevel = 2;
    Open("Home/Ships/ShipPanel");
    // The survivors' figure must come from level 2, while the bullets, at level 50, offer no
    // further upgrade.
    Play("expect \"0.75\"\nexpect /Bullets/Maxed\nexpect-no /Bullets/Upgrade");
}

TEST_F(HomeScreensTest, SwipesWrapAndOnlyAnUnlockedShipIsSelected) {
    Profile().shipData().listShipDetail[1]->Unlock();
    Open("Home/Ships/ShipPanel");
    Play("tap /Previous\nexpect \"Sparrow\"");
    // A drag starts from mid-screen, which is the foot of the stage.
    Play("drag 150\nwait 0.1\nexpect \"Sovereign\"\nexpect \"Unlock the previous ship first\"");
    // The drag has shown a locked ship, which leaves the selection where it was.
    EXPECT_EQ(Profile().shipData().selectedShip, 0);
    Play("drag -150\nwait 0.1\ntap /Next\ntap /Next\nexpect /ForSale");
    // The last ship shown is for sale, so the selection stays on ship 1, which the test has
    // unlocked.
    EXPECT_EQ(Profile().shipData().selectedShip, 1);
}

TEST_F(HomeScreensTest, AVideoPaysOnceAndOnlyOnTheScreenThatStartedIt) {
    const int energy = Profile().energyData().currentEnergy;
    Play("tap /Wallet/Gold\nwait 1\ntap /GoldShop/Watch\nwait 1\ntap \"Skip\"\nwait 6");
    ShowRefill();
    Play("tap /RefillEnergy/Watch\nwait 7\ntap \"Close\"\nwait 1\nexpect-no \"Out of Energy\"");

    EXPECT_EQ(Profile().energyData().currentEnergy, energy + GameInfo().videoAdInfo.freeEnergyAmount);
    // The video of the gold shop was skipped and pays nothing, and the later one for energy must
    // not pay gold either.
    EXPECT_EQ(Profile().mineral, 0);
}

TEST_F(HomeScreensTest, SavingComesBackAfterAVideoThoughTheSceneIsLeft) {
    Play("tap /Wallet/Gold\nwait 1\ntap /GoldShop/Watch\nwait 1\ntap \"Skip\"");
    // Saving is off from the start of the video. The scene is then left before the video has
    // finished with it, so turning it on again cannot depend on that scene's objects.
    EXPECT_FALSE(ApplicationManager::instance()->enableSave);
    Revisit();
    Play("wait 4");
    EXPECT_TRUE(ApplicationManager::instance()->enableSave);
}

TEST_F(HomeScreensTest, AClosedOfferCountsDownToItsNextTimeOrAtTheCapToMidnight) {
    Zorv_VideoAdData& videos = Profile().videoAdData();
    // After the wait of 1.5 seconds 75 remain, which is the 1:15 expected below.
    videos.nextEarnMineralTime = Calendar::AddSeconds(Calendar::Now(), 76.5);
    videos.nextEarnDiamondTime = Calendar::Now();
    // The next time has already come, but the day's count is used up, so the offer counts to
    // midnight instead: twelve hours less the 75 seconds and the waits so far, hence 11:58.
    videos.earnedDiamondCount = GameInfo().videoAdInfo.maxFreeDiamondPerDay;

    Play("tap /Wallet/Gold\nwait 1.5\nexpect \"1:15\"\nclock 75\nwait-for /GoldShop/Ready 2");
    Play("tap /Wallet/Diamonds\nwait 1\nexpect \"11:58:\"\nclock 43200\nwait-for /DiamondShop/Ready 2");
}

TEST_F(HomeScreensTest, ARefillMayExceedTheMaximumAndADoubleTapPaysOnce) {
    const Zorv_IEnergyInfo& rules = GameInfo().energyInfo;
    Profile().energyData().currentEnergy = 1;
    // Pays for two refills, so the second tap is not stopped by a lack of diamonds.
    Profile().diamond = 2 * rules.refillPrice;
    ShowRefill();
    Play("tap \"Refill\"\ntap \"Refill\"\nwait 1");

    EXPECT_EQ(Profile().diamond, rules.refillPrice);
    EXPECT_EQ(Profile().energyData().currentEnergy, 1 + rules.maxEnergy);
}

TEST_F(HomeScreensTest, ARefillWithoutDiamondsLeadsToTheirShop) {
    ShowRefill();
    // Close returns to the refill popup, whereas OK, in the next script, replaces it with the
    // shop.
    Play("tap \"Refill\"\nwait 0.5\ntap \"Close\"\nwait 0.5\nexpect \"Out of Energy\"");
    Play("tap \"Refill\"\nwait 0.5\ntap \"OK\"\nwait 1\nexpect-no \"Out of Energy\"\nexpect \"Diamond Shop\"");
}

TEST_F(HomeScreensTest, TheLooseCreditsPanelIsMadeAgainAfterItsPop) {
    for (int visit = 0; visit < 2; ++visit) {
        // Instance is asked again on each visit, because the panel of the first one may not be
        // reused after its pop.
        Stack().pushPanelController(CreditsController::Instance());
        Play("wait 1\nexpect \"Design and code\"\nback\nwait 1");
    }
}

TEST_F(HomeScreensTest, AGiftCodeIsCleanedAsItIsTypedOrPasted) {
    Open("Home/Extras/GiftCode");
    Play("tap /Code\ntype \"abc 12_\"\nwait 0.1\nexpect \"ABC12_\"");
    // Pasted text loses its hyphen, turns to capitals and is cut to seven characters, so the h, i
    // and j are dropped.
    InputField::Focused()->SetText("ab-cdefghij");
    EXPECT_EQ(InputField::Focused()->GetText(), "ABCDEFG");
}
}  // namespace
