/*
 * Runs the game with made-up remote values and install referrers, and checks what it makes of
 * them. The settings tests write the remote file first, start in an empty scene and wait a moment
 * for the fetch, since the values arrive after the start. The event test reads one log per
 * receiver to compare form and order. The referrer test calls the parser directly and needs no
 * running game.
 */
#include "core/analytics/FirebaseInit.h"
#include "core/analytics/InstallReferrerReceiverBridge.h"
#include "core/application/ApplicationManager.h"
#include "data/DataManager.h"
#include "data/config/Zorv_GameInfomation.h"
#include "support/Analytics.h"
#include "support/GameTest.h"

using RemoteConfigTest = GameTest;
using Keys = FirebaseRemoteConfigKey;
using testing::ElementsAre;

TEST_F(RemoteConfigTest, FetchedValuesApplyAndBadOnesFallBackToTheirDefaults) {
    LocalFiles::WriteText("remote-config.json", R"({"max_energy": 9, "gameplay_type": 1, "have_fire_on_obstacle": 0,
        "diamond_drop_rate": "0,5", "monster_scale": "nan", "attack_power_multiplier": 1.5, "gold_move": "FALSE"})");
    options.offline = true;
    StartIn("children: {}");
    Play("wait 0.1");
    // With no connection the default 6 stands, and the flag stays set so that a later start can
    // still take the play type.
    EXPECT_EQ(FirebaseInit::GetValueRemoteConfig(Keys::kMaxEnergy), "6");
    EXPECT_TRUE(Profile().needLoadGamePlayTypeFromRemoteConfig);

    options.offline = false;
    StartIn("children: {}");
    Play("wait 0.1");
    EXPECT_EQ(GameInfo().energyInfo.maxEnergy, 9);
    EXPECT_EQ(static_cast<int>(Profile().gamePlayType), 1);
    EXPECT_FALSE(Profile().needLoadGamePlayTypeFromRemoteConfig);
    EXPECT_FALSE(FirebaseInit::haveFireOnObstacle);
    EXPECT_EQ(FirebaseInit::GetFloat(Keys::kAttackPowerMultiplider), 1.5f);
    // A comma does not make a decimal point and "nan" is no usable number, so both fall back to
    // their defaults. The capitals of "FALSE" do not matter.
    EXPECT_EQ(FirebaseInit::GetFloat(Keys::kDiamondDropRate), 0.1f);
    EXPECT_EQ(FirebaseInit::GetFloat(Keys::kMonsterScale), 2);
    EXPECT_FALSE(FirebaseInit::GetBool(Keys::kGoldMove));
}

TEST_F(RemoteConfigTest, NoRemoteValueCanSpoilTheSaveOrStallABattle) {
    LocalFiles::WriteText("remote-config.json",
                          R"({"max_energy": -3, "gameplay_type": 99, "gold_drop_multiplier": 3e9})");
    StartIn("children: {}");
    Play("wait 0.1");
    EXPECT_EQ(GameInfo().energyInfo.maxEnergy, 6);
    EXPECT_EQ(FirebaseInit::GetFloat(Keys::kGoldDropMultiplier), 1);
    // The second start works with whatever the first one stored, so a play type of 99 must not
    // keep it from finishing.
    StartIn("children: {}");
    EXPECT_TRUE(ApplicationManager::instance()->isInited);
}

TEST_F(RemoteConfigTest, EachReceiverGetsItsFormOfAnEventAndTheBackendCatchesUpInOrder) {
    StartIn("children: {}");
    ApplicationManager::LogEvent("early", {{"wave", 3}});
    EXPECT_THAT(ReportedEvents("usage"), ElementsAre("early wave=3"));
    EXPECT_THAT(ReportedEvents("backend"), ElementsAre());

    // The backend receives the early event once it is ready, ahead of its own first events. The
    // social receiver never gets it.
    ApplicationManager::instance()->InitFBIfNeeded();
    Play("wait 0.1");
    ApplicationManager::LogEvent("late", {{"rank", "gold"}});
    EXPECT_THAT(ReportedEvents("backend"),
                ElementsAre("early wave=3", "vx_first_open", "vx_sign_up", "late rank=gold"));
    EXPECT_THAT(ReportedEvents("social"), ElementsAre("activation", "late rank=gold (sum 1)"));
    EXPECT_EQ(ReportedEvents("design").back(), "late");
}

TEST(ReferrerTest, OnlyItemsThatFitAreTaken) {
    const std::string longest(49, 'k');
    // The first of two equal keys wins, and an item lacking a key, a value or the sign between
    // them is dropped. From "a=b=c" the value is b. A key or value of 49 characters fits and one
    // of 50 does not.
    const std::pair<std::string, EventParams> cases[] = {
        {"a=1&b=2&a=3", {{"a", "1"}, {"b", "2"}}},
        {"x=&=y&z&&a=b=c", {{"a", "b"}}},
        {longest + "k=1&v=" + longest + "k&" + longest + "=2", {{longest, "2"}}},
    };
    for (const auto& [referrer, parameters] : cases) EXPECT_EQ(ParseReferrer(referrer), parameters) << referrer;

    std::string itemsOfSixty;
    for (char key = 'a'; key <= 'j'; ++key) itemsOfSixty += std::string(29, key) + "=" + std::string(30, 'v') + "&";
    // Each item takes 29 + 1 + 30 characters. Eight are kept, and the last two no longer fit.
    EXPECT_EQ(ParseReferrer(itemsOfSixty).size(), 8u);
}
