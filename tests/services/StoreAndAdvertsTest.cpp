/*
 * Buys diamond packs and watches adverts in a running game, and checks that a purchase reaches the
 * profile once, whatever interrupts it. A purchase goes from IAPManager to the store's dialog,
 * which the script answers, and ends as diamonds in the profile, a remembered transaction id and a
 * reported event. What is still pending lies in the store's file and is delivered at a later
 * start, so many tests launch the game again on the same data folder.
 */
#include <nlohmann/json.hpp>

#include "core/application/ApplicationManager.h"
#include "core/widgets/LoadingCanvas.h"
#include "data/DataManager.h"
#include "data/config/Zorv_GameInfomation.h"
#include "platform/local/LocalStore.h"
#include "services/adverts/AdvertisingManager.h"
#include "services/store/IAPManager.h"
#include "support/Analytics.h"
#include "support/GameTest.h"

namespace {

using namespace ::testing;

class StoreTest : public GameTest {
protected:
    void Launch() {
        // Start quits a running game first but keeps the data folder, so a second Launch acts as a
        // restart. The wait gives the store time to connect and deliver what is pending.
        Start("Dev/Empty");
        Play("wait 0.5");
    }

    static const Zorv_DiamondShop_Item_Info& Pack() { return GameInfo().diamondShopInfo.listItemInShop.at(1); }
    // The bonus comes on top of the value: a pack of 100 with a bonus of 20 would grant 120.
    static int PackSize() { return Pack().value + Pack().bonus; }

    // The answer is script that runs while the store's dialog is open. It may set up a failure
    // before it taps, or close the dialog with "back".
    void Buy(const std::string& answer = "tap \"Buy for\"") {
        IAPManager::instance()->InitiatePurchase(Pack().productId);
        Play("wait 0.1\nexpect \"No money is charged\"\n" + answer + "\nwait 0.5");
    }
};

TEST_F(StoreTest, AConfirmedPurchaseIsGrantedOnceAndSavedAtOnce) {
    Launch();
    const int before = Profile().diamond;
    int backPresses = 0;
    ApplicationManager::RegisterBackKeyHandler({ProcessOwner(), [&] { ++backPresses; }});
    Buy("back");
    Buy("fail store declined\ntap \"Buy for\"");
    EXPECT_EQ(backPresses, 0) << "the key belongs to the store's dialog";
    EXPECT_EQ(Profile().diamond, before);

    // A failure set by "fail store" lasts until it is mended, so this comes before the purchase
    // that is to succeed.
    Buy("mend store\ntap \"Buy for\"");
    // The saved data is loaded before the checks, so that a grant held only in memory would not
    // pass.
    DataManager::Load();
    EXPECT_EQ(Profile().diamond, before + PackSize());
    EXPECT_TRUE(Profile().isPayingUser);
    EXPECT_THAT(ReportedEvents(), Contains("vx_iap_complete pack_id=" + Pack().productId).Times(1));
    Launch();
    EXPECT_EQ(Profile().diamond, before + PackSize());

    IAPManager::instance()->InitiatePurchase("unheard_of");
    Play("wait-for \"Could not find package!\"");
}

TEST_F(StoreTest, APurchaseThatCannotBeSavedIsDeliveredAtTheNextStart) {
    Launch();
    const int before = Profile().diamond;
    const std::filesystem::path obstacle = dataFolder / "PlayerInfo.tmp";
    // A directory takes the place of the temporary file that saving needs. Its child keeps it from
    // being removed or replaced as an empty directory could be.
    std::filesystem::create_directories(obstacle / "full");
    Buy();
    EXPECT_EQ(Profile().diamond, before);
    Play("expect \"Your diamonds could not be saved\"\nexpect-no \"Error while saving\"");

    std::filesystem::remove_all(obstacle);
    // The first start delivers the pending purchase, and the second shows that it is not delivered
    // again.
    for (int start = 0; start < 2; ++start) {
        Launch();
        EXPECT_EQ(Profile().diamond, before + PackSize());
    }
}

// As the game finds it when it was stopped after saving the diamonds, before it could tell the store.
TEST_F(StoreTest, APurchaseDeliveredAgainAfterItsGrantIsOnlyAcknowledged) {
    Launch();
    const int before = Profile().diamond;
    Buy();
    ASSERT_EQ(Profile().grantedTransactionIds.size(), 1);
    // This puts back the pending entry of a purchase whose transaction id the profile already
    // remembers.
    const nlohmann::json delivered = {{"product", Pack().productId},
                                      {"transaction", Profile().grantedTransactionIds[0]}};
    LocalFiles::WriteJson(LocalStore::kFile, {{"pending", {delivered}}});

    for (int start = 0; start < 2; ++start) {
        Launch();
        EXPECT_EQ(Profile().diamond, before + PackSize());
    }
    // The store must let go of the purchase although nothing was granted for it, or it would come
    // back at each start.
    EXPECT_EQ(LocalFiles::ReadJson(LocalStore::kFile)["pending"], nlohmann::json::array());
    EXPECT_THAT(ReportedEvents(), Contains("vx_iap_complete pack_id=" + Pack().productId).Times(1));
}

// Purchases left pending before they had transaction ids are each granted once, and then remembered.
TEST_F(StoreTest, APendingPurchaseWithoutATransactionIdIsGivenOneBeforeItIsGranted) {
    // The older form of the file lists bare product ids. The same pack appears twice, to show that
    // equal entries count as separate purchases.
    LocalFiles::WriteJson(LocalStore::kFile, {{"pending", {Pack().productId, Pack().productId}}});
    Launch();
    const int granted = Profile().diamond;
    const auto pending = LocalFiles::ReadJson(LocalStore::kFile)["pending"];
    EXPECT_EQ(pending, nlohmann::json::array());
    ASSERT_EQ(Profile().grantedTransactionIds.size(), 2);
    // With equal ids the second purchase would pass for one already granted.
    EXPECT_NE(Profile().grantedTransactionIds[0], Profile().grantedTransactionIds[1]);

    Launch();
    EXPECT_EQ(Profile().diamond, granted);
    // The new profile starts without diamonds, so the two packs make up the whole sum.
    EXPECT_EQ(granted, 2 * PackSize());
}

TEST_F(StoreTest, BuyingBeforeTheStoreIsReadyWaitsForIt) {
    // The options are read when the game starts, so this has to precede Launch.
    options.offline = true;
    Launch();
    EXPECT_EQ(IAPManager::instance()->localizedPriceStringForProduct(Pack().productId), "");
    Play("expect-no \"Could not connect\"\nonline\nfail store silent");
    IAPManager::instance()->InitiatePurchase(Pack().productId);
    // The store stays silent, and the game gives up between 14 and 16 seconds after the request;
    // until then the loading canvas stays up.
    Play("wait 14");
    EXPECT_TRUE(LoadingCanvas::IsAnyShowing());
    Play("wait 2\nexpect \"Could not connect to App Store\"\ntap \"OK\"\nmend store");

    // The pack is not asked for again: the earlier request is still waiting, and connecting is
    // enough to bring up its dialog.
    IAPManager::instance()->InitializePurchasing(false);
    Play(fmt::format("wait-for \"Buy for ${:.2f}\"", Pack().priceInUsd));
    EXPECT_FALSE(LoadingCanvas::IsAnyShowing());
}

TEST_F(StoreTest, ADeferredPurchaseAnUnknownPackAndAFailedRestoreGrantNothingYet) {
    Launch();
    const int before = Profile().diamond;
    Buy("fail store deferred\ntap \"Buy for\"");
    IAPManager::instance()->InitiatePurchase("no-such-pack");
    Play("wait-for \"Could not find package!\" 1\nwait 0.5\ntap \"OK\"\nwait 0.5\nfail store");
    IAPManager::instance()->RestoreTransactions();
    Play("wait-for \"Failed to restore purchased packages\" 1\nmend store");
    EXPECT_FALSE(LoadingCanvas::IsAnyShowing());
    EXPECT_EQ(Profile().diamond, before);

    Launch();
    EXPECT_EQ(Profile().diamond, before + PackSize()) << "the deferred purchase arrives at the next start";
}

TEST_F(StoreTest, OnlyAVideoWatchedToItsEndRewardsAndPayersGetNoInterstitial) {
    Launch();
    const Handle<AdvertisingManager> adverts = AdvertisingManager::Instance();
    adverts->LoadAdIfNeeded();
    Play("wait 0.1");
    // Events reported while the adverts were loading are dropped here, so that the list below
    // starts with the first video.
    LocalFiles::Remove(LocalAnalytics::kFile);

    adverts->ShowRewardedVideo();
    // Skip is tapped before the video has ended, so no reward may follow.
    Play("wait 5.1\ntap \"Skip\"\nwait 3");
    EXPECT_FALSE(adverts->isRewarded);
    adverts->ShowRewardedVideo();
    Play("wait-for \"Reward earned\"\ntap \"Close\"\nwait 0.1");
    EXPECT_TRUE(adverts->isRewarded);
    Profile().isPayingUser = true;
    adverts->ShowVideo();
    Play("wait 1\nback\nwait 0.1");

    // ElementsAre wants exactly these events in this order, so a skipped video that also reported
    // completion would fail.
    EXPECT_THAT(ReportedEvents(), ElementsAre("vx_ad_rewarded_start", "vx_ad_rewarded_skip", "vx_ad_rewarded_start",
                                              "vx_ad_rewarded_complete", "vx_ad_interstitial_show"));
    // For a paying user no interstitial is ready, while a rewarded video still is.
    EXPECT_FALSE(adverts->IsVideoReady());
    EXPECT_TRUE(adverts->IsRewardedVideoReady());
}

}  // namespace
