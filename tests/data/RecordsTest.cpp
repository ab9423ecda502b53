/*
 * Plays through the rules of the saved records and checks the balances, levels, timers and lists
 * that result. Tests reach the live profile through Profile() and its configuration through
 * GameInfo(); where exact numbers matter, a test writes its own small table first. The clock is
 * moved with SetNow and Calendar::Advance, and steps often build on the state left by earlier
 * ones, so their order matters.
 */
#include <climits>
#include <set>

#include "data/ProfileEvents.h"
#include "data/save/Records.h"
#include "support/ProfileTest.h"

using testing::Contains;
using testing::ElementsAre;

namespace {

using Item = Zorv_IItemInfo::NameOfItem;
using Achievement = Zorv_IAchievementInfo::Type;
using Category = Zorv_IAchievementInfo::TypeCheck;
using Mission = Zorv_MissionInfo::MissionType;
using Function = Zorv_IGameFunctionInfo::Type;
using RecordsTest = ProfileTest;

TEST_F(RecordsTest, LevelsGrantTheirRewardsEvenWhenOneIsExperience) {
    // Level 1 needs 10 experience, level 2 needs 20 and so on, and the nth reward list is paid on
    // leaving level n. AddExp(12) leaves 2 at level 2, the reward of 25 makes 27, and paying 20
    // for level 3 leaves 7.
    GameInfo().player = {
        5, {10, 20, 30, 40, 50}, {{{{Item::Exp, 25}}}, {{{Item::Mineral, 7}}}, {{{Item::Diamond, 3}}}, {}}};

    Profile().AddExp(12);
    EXPECT_EQ(Profile().userData().level, 3);
    EXPECT_EQ(Profile().userData().exp, 7);
    EXPECT_EQ(Profile().mineral, 7);

    // 7 + 1000 more than pays for levels 4 and 5. Level 5 is the top, so the surplus is dropped
    // and exp ends at 0.
    Profile().AddExp(1000);
    EXPECT_EQ(Profile().userData().level, 5);
    EXPECT_EQ(Profile().userData().exp, 0);
    EXPECT_EQ(Profile().diamond, 3);
}

TEST_F(RecordsTest, WalletNeverGoesNegativeOrWraps) {
    const PriceInfo price{PriceInfo::Currency::Mineral, 50};
    Profile().mineral = 149;
    price.PayCash(3);
    EXPECT_EQ(Profile().mineral, 149);
    // In 32 bits 50 * INT_MAX could wrap to -50, a price that a balance of 149 covers, so the
    // total must not be computed in int.
    EXPECT_FALSE(price.IsEnoughCash(INT_MAX));

    Profile().mineral = 150;
    price.PayCash(3);
    EXPECT_EQ(Profile().mineral, 0);

    Profile().diamond = INT_MAX - 1;
    Profile().AddItem(Item::Diamond, 5);
    EXPECT_EQ(Profile().diamond, INT_MAX);
}

TEST_F(RecordsTest, EnergyComesBackFromTheStoredTime) {
    GameInfo().energyInfo = {.maxEnergy = 6, .timeForRegen1Energy = 600};
    // Consuming 4 of 6 leaves 2, with the next unit due at 12:10. Exactly at 12:10:00 it is not
    // yet given. By 12:39:59 the units of 12:10, 12:20 and 12:30 are in, which makes 5. At the
    // maximum the timer goes back to kMinDate. The cases share one record, so each continues from
    // the one before.
    const std::tuple<const char*, int, DateTime> cases[] = {
        {"2026-03-04T12:10:00", 2, At("2026-03-04T12:10:00")},
        {"2026-03-04T12:39:59", 5, At("2026-03-04T12:40:00")},
        {"2026-03-04T12:45:00", 6, kMinDate},
    };
    Zorv_EnergyData& energy = Profile().energyData();
    energy.ConsumeEnergy(4);
    for (const auto& [now, expected, timer] : cases) {
        SetNow(now);
        energy.ReCaculateEnergy();
        EXPECT_EQ(energy.currentEnergy, expected) << now;
        EXPECT_EQ(energy.timeToRegainEnergy, timer) << now;
    }

    energy.ConsumeEnergy(4);
    energy.RecieveEnergy(6);
    EXPECT_EQ(energy.timeToRegainEnergy, kMinDate);
    energy.ResetStaminaInfo();
    EXPECT_EQ(energy.currentEnergy, 8);
}

TEST_F(RecordsTest, CalendarAdvancesOnlyAfterAClaimOnAnEarlierDay) {
    struct Case {
        int day;
        bool isClaimed;
        const char* login;
        int expected;
    };
    // The claim, if any, is made at noon on 4 March. What counts is the date and not 24 hours:
    // 01:00 the next day moves day 2 to 3. An unclaimed day still waits on 6 March but starts over
    // by 9 March. Day 6 is the last, so it wraps to 0.
    const Case cases[] = {
        {2, true, "2026-03-04T23:00:00", 2},  {2, true, "2026-03-05T01:00:00", 3}, {2, false, "2026-03-06T12:00:00", 2},
        {2, false, "2026-03-09T12:00:00", 0}, {2, true, "2026-04-07T12:00:00", 0}, {6, true, "2026-03-05T12:00:00", 0},
    };
    for (const auto& [day, isClaimed, login, expected] : cases) {
        SetNow("2026-03-04T12:00:00");
        Zorv_DailyRewardData& calendar = Profile().dailyReward();
        calendar.ResetData();
        calendar.currentIndexReward = day;
        if (isClaimed) calendar.listDailyRewardDetail.at(day).RecieveReward();

        SetNow(login);
        calendar.CheckWhenLogin();
        EXPECT_EQ(calendar.currentIndexReward, expected) << login;
    }
}

TEST_F(RecordsTest, VideoCapLiftsTheDayAfterTheLastVideo) {
    GameInfo().videoAdInfo = {.freeEnergyAmount = 1, .maxFreeEnergyPerDay = 2, .freeEnergyDelay = 600};
    const auto offer = [] { return Profile().videoAdData().GetOffer(VideoOffer::Kind::Energy); };

    offer().Earn();
    EXPECT_FALSE(offer().IsOpen());
    SetNow("2026-03-04T12:10:00");
    EXPECT_TRUE(offer().IsOpen());

    // The second video reaches the cap of 2. Midnight lifts the cap, but the 600 seconds from
    // 23:55 run on until 00:05, so the two limits show separately.
    SetNow("2026-03-04T23:55:00");
    offer().Earn();
    EXPECT_TRUE(offer().IsCapped());
    SetNow("2026-03-05T00:01:00");
    EXPECT_FALSE(offer().IsCapped());
    EXPECT_FALSE(offer().IsOpen()) << "the delay still runs";
    SetNow("2026-03-05T00:05:00");
    EXPECT_TRUE(offer().IsOpen());
}

TEST_F(RecordsTest, MissionsGoFromOpeningToRandomToRenewal) {
    Zorv_MissionInfo& tables = GameInfo().missionInfo;
    tables.mainMissions.resize(4);
    tables.missionMultipliers[0] = {League::LeagueType::Beginners, 5, 2, 3};
    tables.missions[0] = {
        .myType = Mission::Playgame, .valueTarget = 2.5f, .listRewards = {{Item::Mineral, 10}, {Item::Diamond, 10}}};
    Zorv_MissionData& data = Profile().missionData();
    const auto claimAndCheck = [&](int count) {
        for (int i = 0; i < count; ++i) data.missions.at(i)->isReceived = true;
        data.CheckAndGenerateMissions();
    };

    // No missions are dealt while the tutorial stands at Upgrade. At None the four opening
    // missions come first: two claims leave two of them, and claiming those brings three random
    // missions of different types.
    Profile().tutorialStage = TutorialStage::Upgrade;
    claimAndCheck(0);
    EXPECT_TRUE(data.missions.empty());
    Profile().tutorialStage = TutorialStage::None;
    claimAndCheck(0);
    claimAndCheck(2);
    EXPECT_EQ(data.missions.size(), 2u) << "the opening list ran out";

    claimAndCheck(2);
    std::set<Mission> types;
    for (const auto& mission : data.missions) types.insert(mission->type);
    EXPECT_EQ(types.size(), 3u);
    claimAndCheck(3);
    EXPECT_TRUE(data.missions.at(0)->isReceived) << "claimed missions now stay until the renewal";

    // Just past the reset interval the claimed missions are replaced. The multipliers double the
    // mineral reward from 10 to 20 and leave the diamonds at 10.
    Calendar::Advance(tables.timeResetMission + 1);
    claimAndCheck(0);
    ASSERT_EQ(data.missions.size(), 3u);
    const Zorv_MissionDetail& first = *data.missions[0];
    EXPECT_EQ(first.type, Mission::Playgame);
    EXPECT_EQ(first.rewards.at(0).quantity, 20);
    EXPECT_EQ(first.rewards.at(1).quantity, 10);
    data.AddValueToMission(Mission::Playgame, 7);
    EXPECT_EQ(first.currentValue, 2) << "capped at 2.5 rounded to even";
}

TEST_F(RecordsTest, AchievementsCompleteOnceAndPayOnceAcrossAReload) {
    const auto configured = [](Category category, Achievement type, float target) {
        return Zorv_IAchievementInfo{category, type, "Name", "", "", target, true, {{Item::Diamond, 4}}};
    };
    // An achievement's id is its position here. Both UseMagnet entries gain from the same calls: 9
    // before the reload plus 1 after it completes id 1 at 10, while id 0 still needs 50.
    GameInfo().listAchievementInfo = {configured(Category::GamePlay, Achievement::UseMagnet, 50),
                                      configured(Category::GamePlay, Achievement::UseMagnet, 10),
                                      configured(Category::Growth, Achievement::GetDrones, 1)};
    std::vector<std::string> toasts;
    const Trackable listener;
    ProfileEvents::onGamePlayAchievementCompleted.Add({&listener, [&] { toasts.push_back("battle"); }});
    ProfileEvents::onUpgradeAchievementCompleted.Add(
        {&listener, [&](const std::string& name) { toasts.push_back(name); }});
    Profile().achievementData().AddValueToAchivement(Achievement::UseMagnet, 9);
    Reload();

    Zorv_AchievementData& data = Profile().achievementData();
    data.AddValueToAchivement(Achievement::UseMagnet, 1);
    data.AddValueToAchivement(Achievement::UseMagnet, 1);
    data.SetValueToAchivement(Achievement::GetDrones, 1);
    EXPECT_THAT(toasts, ElementsAre("battle", "Name"));
    EXPECT_EQ(data.listAchievementCompletedInGamePlay.value().size(), 1u);
    EXPECT_EQ(data.GetAchievementDetail(0)->currentValue, 11);

    for (int id : {0, 1, 1}) data.GetAchievementDetail(id)->RecieveReward();
    EXPECT_EQ(Profile().diamond, 4);

    // The expected order is claimable first (id 2), then in progress (id 0), then already claimed
    // (id 1).
    std::ranges::stable_sort(data.listGlobalAchievement, Zorv_AchievementDetailComparer());
    EXPECT_EQ(data.listGlobalAchievement.front()->id, 2);
    EXPECT_EQ(data.listGlobalAchievement.back()->id, 1);
}

TEST_F(RecordsTest, FunctionsUnlockByLevelButNotAtLogin) {
    Zorv_GameFunctionData& functions = Profile().gameFunctionData();
    EXPECT_TRUE(functions.IsUnlockFunction(Function::Ammo));

    Profile().userData().level = GameInfo().player.maxLevel;
    Profile().CheckWhenLogin();
    EXPECT_FALSE(functions.IsUnlockFunction(Function::Drone));
    functions.UnlockGameFunctions();
    EXPECT_TRUE(functions.IsUnlockFunction(Function::Drone));
    EXPECT_FALSE(functions.IsUnlockFunction(Function::PowerShot));
}

TEST_F(RecordsTest, LoginAppendsWhatTheConfigurationHasGained) {
    // Has to precede the first shipData() call, which builds the list from the ships enabled at
    // that moment. With ship 1 missing, the abilities cleared and one boost left, the login has
    // three gaps to fill.
    GameInfo().listShipInfo[1].canEnable = false;
    Profile().shipData().currentShipDetail()->listAbilitiesDetail.clear();
    Profile().boostData().boostItemDatas = {{BoostType::Magnet, 3}};
    GameInfo().listShipInfo[1].canEnable = true;

    Profile().CheckWhenLogin();
    const std::string once = DataManager::GenerateDataJsonString();
    Profile().CheckWhenLogin();

    EXPECT_EQ(DataManager::GenerateDataJsonString(), once);
    const auto& ships = Profile().shipData().listShipDetail;
    EXPECT_EQ(ships.back()->shipType, Zorv_IShipInfo::Type::Ship01);
    for (const auto& ship : ships) EXPECT_EQ(ship->listAbilitiesDetail.size(), GameInfo().listShipAbilitiesInfo.size());
    EXPECT_EQ(Profile().boostData().boostItemDatas.size(), 4u);
    EXPECT_EQ(Profile().boostData().GetBoost(BoostType::Magnet)->level, 3);
}

TEST_F(RecordsTest, BulletUpgradesFeedTheStatisticsAndStopAtTheTop) {
    const auto& ships = Profile().shipData().listShipDetail;
    const int top = ships[0]->myInfo()->maxBulletLevel;
    // The three extra calls must neither raise the level past the top nor count the ship again.
    // The single upgrade of ship 1 must not lower the recorded highest level.
    for (int i = 0; i < top + 3; ++i) ships[0]->UpgradeBullet();
    ships[1]->UpgradeBullet();

    EXPECT_EQ(ships[0]->bulletLevel, top);
    EXPECT_EQ(Profile().gameStatisticData().highestLevelOfShip, top);
    EXPECT_EQ(Profile().gameStatisticData().totalShipGetLevelBullet50, 1);
}

TEST_F(RecordsTest, FusionEatsItsFoodOnlyWhenThePetCanGrow) {
    Zorv_PetData& pets = Profile().petData();
    const auto main = pets.AddNewPet(Zorv_IPetInfo::NameOfPet::pet003);
    const auto food = pets.AddNewPet(Zorv_IPetInfo::NameOfPet::pet003);
    EXPECT_EQ(Profile().gameStatisticData().numberOfPetUnlocked, 1);
    pets.EquipPetOnLeft(food->id);
    pets.EquipPetOnRight(main);
    EXPECT_EQ(pets.currentPetOnRightDetail, nullptr) << "the right slot is locked";

    main->bulletLevel = main->myInfo()->maxBulletLevel;
    EXPECT_FALSE(pets.FusePet(main, food));
    EXPECT_THAT(pets.listPetDetail, Contains(food));

    // Level 10 plus one food gives 11. The eaten pet must also leave the left slot, or the slot
    // would hold a pet that is no longer owned.
    main->bulletLevel = 10;
    EXPECT_TRUE(pets.FusePet(main, food));
    EXPECT_EQ(main->bulletLevel, 11);
    EXPECT_THAT(pets.listPetDetail, ElementsAre(main));
    EXPECT_EQ(pets.currentPetOnLeftDetail, nullptr);
}

}  // namespace
