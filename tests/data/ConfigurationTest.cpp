/*
 * Checks that data breaking a rule is refused with a message that names the place, and that the
 * real tables keep rules which span several of them. Most broken records extend a real one and
 * override a single field, so the complaint can be traced to that field. ErrorIn reads such a text
 * and returns its message; other tests validate an altered copy of the game's tables, or compare
 * results worked out from them.
 */
#include <functional>
#include <numeric>

#include "data/Lookup.h"
#include "data/config/GamePlayModeInfo.h"
#include "data/config/Zorv_IParameterInfo.h"
#include "engine/core/Files.h"
#include "engine/data/Reader.h"
#include "support/ProfileTest.h"

using testing::HasSubstr;

namespace {

using ConfigurationTest = ProfileTest;
using Mission = Zorv_MissionInfo::MissionType;

template <class Record>
std::string ErrorIn(const std::string& yaml) {
    Resources::Define("Data", "Broken", "# First line.\n" + yaml);
    return DataErrorOf([] { Resources::Document("Data", "Broken").As<Record>(); });
}

// A mission without an Exp reward gives 0, which the check on the opening missions then turns
// down.
int ExpOf(const Zorv_MissionItemInfo& mission) {
    const auto* exp =
        FindEntry(mission.listRewards, &Zorv_RewardDetail::nameOfItemReward, Zorv_IItemInfo::NameOfItem::Exp);
    return exp ? exp->quantity : 0;
}

TEST_F(ConfigurationTest, BrokenTablesAreNamedWithTheirPlace) {
    EXPECT_THAT(ErrorIn<Zorv_IShipInfo>("extends: Ships/Ship00\nbulletPowers: [1, 2]"),
                HasSubstr("Data/Broken.yaml:1: bulletPowers has 2 entries"));
    EXPECT_THAT(ErrorIn<Zorv_IPetInfo>("extends: Drones/Pet033\nbasicParameterInfo: {percentPowerUpTimeBonus: [1]}"),
                HasSubstr("percentPowerUpTimeBonus has 1 entries"));
    EXPECT_THAT(ErrorIn<Zorv_IPetInfo>("extends: Drones/Pet000\nbasicParameterInfo: {type: Nonsense}"),
                HasSubstr("Data/Broken.yaml:3: type:"));
    EXPECT_THAT(ErrorIn<Zorv_IAchievementInfo>("{myType: KillSlimeBoss, valueTarget: 1, canEnable: true}"),
                HasSubstr("nothing counts"));
    EXPECT_THAT(ErrorIn<Zorv_IAchievementInfo>("{myType: RatingApp, valueTarget: 1, canEnable: true}"),
                HasSubstr("category GamePlay"));
    EXPECT_THAT(ErrorIn<Zorv_MissionItemInfo>("{myType: KillBoss, valueTarget: 1}"), HasSubstr("nothing counts"));
    EXPECT_THAT(ErrorIn<Zorv_MissionItemInfo>("{myType: Playgame, valueTarget: 1, listRewards: [[Mineral, 9]]}"),
                HasSubstr("must pay Exp"));
    EXPECT_THAT(ErrorIn<Zorv_IShipInfo>("extends: Ships/Ship00\nmaxBulletLevel: 49"),
                HasSubstr("maxBulletLevel must be 50 or more"));
    // Boosts are fractions, so 15 would mean 1500 percent; 15 percent is written 0.15.
    EXPECT_THAT(ErrorIn<BoostItemInfo>("{upgradePrices: [0, 200], boostValues: [0, 15]}"), HasSubstr("fractions"));
    EXPECT_THAT(ErrorIn<Zorv_MissionInfo>("extends: Player/Missions\nmissions: []"), HasSubstr("Playgame"));
    // Each pattern stands alone in its list. With just a boss, the rules for waves have nothing to
    // yield; with just a common pair there is no boss; and an item is not a pattern at all.
    for (const auto& [patterns, complaint] : {std::pair{"Waves/Bosses/Boss0", "no rule that yields"},
                                              {"Waves/Common/Pair", "no boss"},
                                              {"Items/gold00", "not a wave pattern"}}) {
        const std::string mode = std::string("extends: Modes/League0\nwavePatterns: [") + patterns + "]";
        EXPECT_THAT(ErrorIn<GamePlayMode_StoryMode_Info>(mode), testing::HasSubstr(complaint));
    }
    EXPECT_THAT(ErrorIn<GamePlayMode_StoryMode_Info>("extends: Modes/League0\nwaveTypeRules: [[Zombie, 0, 0, 0]]"),
                HasSubstr("no rule that yields a wave"));
}

// Below 0, a price pays the player and a reward takes away; each is refused where it is written.
TEST_F(ConfigurationTest, NoAmountIsBelowZero) {
    const std::pair<std::string, const char*> cases[] = {
        {ErrorIn<Zorv_IShipInfo>("extends: Ships/Ship00\nsurvivorPowerUpgradePrices: [0, 70, 120, 175,\n  -240, "
                                 "320, 400, 490, 580]"),
         "Data/Broken.yaml:4: survivorPowerUpgradePrices: -240 is below 0"},
        {ErrorIn<BoostItemInfo>("{upgradePrices: [0, -200], boostValues: [0, 0.1]}"), "upgradePrices: -200 is below 0"},
        {ErrorIn<ResourcePackInfo>("priceInfo: {currency: Diamond,\n  value: -5}\nitem: [Mineral, 100]"),
         "Data/Broken.yaml:3: value: -5 is below 0"},
        {ErrorIn<Zorv_MissionItemInfo>("{myType: Playgame, valueTarget: 1, listRewards: [[Exp, -10]]}"),
         "listRewards: quantity -10 is below 0"},
        {ErrorIn<Zorv_VideoAdInfo>("freeDiamondAmount: -3"), "Data/Broken.yaml:2: freeDiamondAmount: -3 is below 0"},
    };
    for (const auto& [error, complaint] : cases) EXPECT_THAT(error, HasSubstr(complaint));
}

// The root is read on its own, with its tables in files of their own.
using ConfigurationRootTest = WorldTest;

TEST_F(ConfigurationRootTest, RenamesCannotPayDiamonds) {
    const std::string file = Files::Read(Resources::Root() / "Data/GameInfo.yaml").value();
    const std::string prices = "changeNamePrices: [0, 10, ";
    const std::size_t at = file.find(prices);
    // If the table is worded differently one day, the test stops here instead of cutting the file
    // at a place that was not found.
    ASSERT_NE(at, std::string::npos);
    // Puts a line break and a minus sign in front of the third price, so that 25 becomes -25 on a
    // line of its own and the rest of the file stays as it is.
    const std::string broken = file.substr(0, at) + prices + "\n  -" + file.substr(at + prices.size());
    Resources::Define("Data", "GameInfo", broken);
    // The line breaks before the match give a line number counted from 0. One more makes it count
    // from 1, and another allows for the break just inserted.
    const long line = std::count(file.begin(), file.begin() + at, '\n') + 2;
    EXPECT_THAT(DataErrorOf([] { GameInfo(); }),
                HasSubstr(fmt::format("Data/GameInfo.yaml:{}: changeNamePrices: -25 is below 0", line)));
}

// What the hangar's screens say and wait for, held to as the data is read.
TEST_F(ConfigurationTest, TheHangarsTextsAndAnimationsAreHeldToAtLoad) {
    // The two sale prices miss the rule in one way each: the right amount in the wrong currency,
    // and the right currency with the wrong amount.
    const std::pair<const char*, const char*> drones[] = {
        {"maxBulletLevel: 15", "maxBulletLevel must be 20"},
        {"sellPriceInfo: [Diamond, 1000]", "sells for 1000 gold"},
        {"sellPriceInfo: [Mineral, 900]", "sells for 1000 gold"},
        {"poolAbilities: [{abilityType: insomnia, weight: 1}]", "offers insomnia"},
        {"poolAbilities: [{abilityType: increaseTimeUsePowerShot, weight: 1}]", "offers increaseTimeUsePowerShot"},
    };
    for (const auto& [change, complaint] : drones) {
        EXPECT_THAT(ErrorIn<Zorv_IPetInfo>(std::string("extends: Drones/Pet000\n") + change), HasSubstr(complaint));
    }

    using Skill = Zorv_IPetAbilityInfo::Type;
    // Returns a reference into the tables it is given, so assigning to it changes that copy. The
    // type has to be one that the table lists.
    const auto skill = [](Zorv_GameInfomation& info, Skill type) -> RandomValue& {
        return FindEntry(info.listPetAbilityInfo, &Zorv_IPetAbilityInfo::myType, type)->rdValue;
    };
    const std::pair<std::function<void(Zorv_GameInfomation&)>, const char*> tables[] = {
        {[&](auto& info) {
             skill(info, Skill::percentGoldBonus) = {10, 25};
         },
         "percentGoldBonus are fractions"},
        {[&](auto& info) {
             // An upper end of exactly 1 is refused too, so this fraction has to stay below it.
             skill(info, Skill::percentScoreBonusWhenUsingFinalDash) = {0, 1};
         },
         "percentScoreBonusWhenUsingFinalDash are fractions"},
        {[](auto& info) { info.changeElementBulletShopInfo.listItemInShop[4].priceInfo.currency = {}; },
         "elements are priced in diamonds"},
        {[](auto& info) {
             // The top level itself is the nearest value that is still wrong: PowerShot must
             // unlock at a level that cannot be reached.
             FindEntry(info.listGameFunctionInfo, &Zorv_IGameFunctionInfo::myType,
                       Zorv_IGameFunctionInfo::Type::PowerShot)
                 ->levelUnlock = info.player.maxLevel;
         },
         "the function PowerShot must unlock beyond the top level"},
    };
    for (const auto& [change, complaint] : tables) {
        // Each change gets a fresh copy, so the shared tables stay as they are. The copy must pass
        // first, or the complaint could have come from something other than the change.
        Zorv_GameInfomation info = GameInfo();
        EXPECT_NO_THROW(info.Validate());
        change(info);
        EXPECT_THAT([&] { info.Validate(); }, testing::ThrowsMessage<std::invalid_argument>(HasSubstr(complaint)));
    }

    // Building the object is enough to set off these checks. The last two entries change just
    // where a state leads: Fuse gets a next state although it has to stop at its end, and LevelUp
    // goes to Idle instead of Hide.
    const std::pair<const char*, const char*> animations[] = {
        {"extends: Hangar/Lock\nAnimator: {controller: {states: {Unlock: {length: 1, events: [1: "
         "OnUnlockAnimFinished]}}}}",
         "'Unlock' must call PlayUnlockSound"},
        {"extends: Hangar/Lock\nAnimator: {controller: {base: Hangar/Lock, states: {Unlock: {length: 2}}}}",
         "'Unlock' must call OnUnlockAnimFinished at its end"},
        {"extends: Hangar/Merging/FusionConfirm\nAnimator: {controller: {base: Hangar/Merging, states: {Fuse: "
         "{next: Hide}}}}",
         "'Fuse' must hold at its end"},
        {"extends: Hangar/Merging/CombinationConfirm\nAnimator: {controller: {base: Hangar/Merging, states: "
         "{LevelUp: {next: Idle}}}}",
         "'LevelUp' must lead into 'Hide'"},
    };
    for (const auto& [yaml, complaint] : animations)
        EXPECT_THAT(DataErrorOf([&] { Make(yaml); }), HasSubstr(complaint));
}

TEST_F(ConfigurationTest, WeightedDrawFallsBackToTheFirstRow) {
    const std::vector<NameOfPetCanCreate> pool = {{.weight = 1}, {.weight = 1}, {.weight = 2}};
    // The weights 1, 1 and 2 cover the rolls from 0 to 1, 1 to 2 and 2 to 4, each without its
    // upper end. A roll of 4 equals the total and lies past the last row, so it gets the first.
    const std::pair<float, int> cases[] = {{0, 0}, {0.99f, 0}, {1, 1}, {2, 2}, {3.99f, 2}, {4, 0}};
    for (const auto& [roll, row] : cases) EXPECT_EQ(&RowAtWeight(pool, roll), &pool[row]) << roll;
}

TEST_F(ConfigurationTest, ModeCurvesRoundToEvenAndHaveFloors) {
    GamePlayMode_StoryMode_Info mode;
    mode.enemyHpLevelOffset = -5;
    mode.enemyHpLevelMultiplier = 0.5f;
    mode.enemyHpLevelPowExponent = 1;
    mode.scrollingSpeedBase = 10;
    mode.percentIncreaseScrollingSpeedPerLevel = 5;

    // The level is halved, 5 is taken off, and the result is rounded and kept at 1 or more. Level
    // 2 gives -4 and so 1; level 15 gives 2.5, which goes to the even 2; level 17 gives 3.5, which
    // goes to the even 4.
    EXPECT_EQ(mode.GetHpLevelOfEnemy(2), 1);
    EXPECT_EQ(mode.GetHpLevelOfEnemy(15), 2);
    EXPECT_EQ(mode.GetHpLevelOfEnemy(17), 4);
    EXPECT_EQ(LoadData<GamePlayMode_EndlessMode_Info>("Modes/Endless")->GetHpLevelOfEnemy(17), 17);
    EXPECT_EQ(mode.GetScrollingSpeed(0), 10);
    // 5 percent for each of five levels makes 10 * 1.25 = 12.5, which also rounds to the even 12.
    EXPECT_EQ(mode.GetScrollingSpeed(5), 12);
    EXPECT_FLOAT_EQ(mode.GetDifficultRange(3).min, 0.8f);
}

TEST_F(ConfigurationTest, PetTablesAreIndexedByLevel) {
    // The table holds running totals. Level 2 therefore needs 250 - 100 = 150, and a pet with 130
    // in all has earned 30 of it.
    GameInfo().petExpPerLevel = {100, 250};
    GameInfo().fusePrices = {{.value = 1}, {.value = 2}};

    EXPECT_EQ(GameInfo().GetExpNeededForLevel(1), 100);
    EXPECT_EQ(GameInfo().GetExpNeededForLevel(2), 150);
    EXPECT_EQ(GameInfo().GetExpEarnedOnLevel(2, 130), 30);
    // Ten levels share one price: levels 1 to 10 use the first entry and 11 to 20 the second.
    for (const auto& [level, price] : {std::pair{1, 1}, {10, 1}, {11, 2}, {19, 2}}) {
        EXPECT_EQ(GameInfo().GetFusePrice(level).value, price) << level;
    }
}

// Two other missions may still be open when one is handed out; at worst they are the two that pay most.
TEST_F(ConfigurationTest, OpeningMissionsAskForAConsumableOnlyOnceItIsUnlocked) {
    const std::map<Mission, Zorv_IGameFunctionInfo::Type> needs = {
        {Mission::UseFinalDash, Zorv_IGameFunctionInfo::Type::FinalDash},
        {Mission::UseSlow, Zorv_IGameFunctionInfo::Type::RetroRocket}};
    std::vector<int> earlier;
    for (const Zorv_MissionItemInfo& mission : GameInfo().missionInfo.mainMissions) {
        EXPECT_GT(ExpOf(mission), 0);
        if (needs.contains(mission.myType)) {
            // Sorting puts the largest rewards last, so leaving out the last two gives the least a
            // player can have earned. Of 10, 30, 20 and 40, that is 10 + 20 = 30. It has to cover
            // the levels below the unlock: for level 3, the first two entries of expPerLevel. The
            // two left out must exist, so such a mission comes third or later.
            std::ranges::sort(earlier);
            const auto& levels = GameInfo().player.expPerLevel;
            const int level = GameInfo().GetGameFunctionInfo(needs.at(mission.myType))->levelUnlock;
            EXPECT_GE(std::reduce(earlier.begin(), earlier.end() - 2),
                      std::reduce(levels.begin(), levels.begin() + level - 1));
        }
        // Added after the check, because a mission's own reward cannot help to unlock what it asks
        // for.
        earlier.push_back(ExpOf(mission));
    }
}

TEST_F(ConfigurationTest, EveryDroneHatchesAndNoEggPaysForItself) {
    const Zorv_GameInfomation& info = GameInfo();
    ASSERT_EQ(info.listPetInfo.size(), 41u);
    for (const Zorv_IPetInfo& pet : info.listPetInfo) {
        const auto hatchesFrom = [&](const Zorv_IResourcePetEggInfo& egg) {
            return FindEntry(egg.poolPetCanCreate, &NameOfPetCanCreate::nameOfPet, pet.nameOfPet) != nullptr;
        };
        EXPECT_TRUE(hatchesFrom(info.normalPetEggInfo) || hatchesFrom(info.specialPetEggInfo)) << pet.myName;
        // The comparison is strict: at an equal price, buying an egg and selling what hatches
        // would cost nothing and could be repeated without end.
        EXPECT_LT(pet.sellPriceInfo.value, info.normalPetEggInfo.priceInfo.value) << pet.myName;
    }
}

}  // namespace
