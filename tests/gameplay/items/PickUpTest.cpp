/*
 * Drops items on or near the ship in a running battle and checks what collecting them changes. An
 * item passes from ItemManager through the ship's collision to its effect, which is then read from
 * the battle's collection info, the profile or the ship's own parts. Collect covers contact, while
 * Drop with an offset leaves an item out of reach for the magnet. The battle and the profile keep
 * their totals within a test, so expectations are running sums or compare with a value read at the
 * start.
 */
#include "combat/guns/GunControler.h"
#include "combat/ship/PcPlayerControler.h"
#include "data/DataManager.h"
#include "data/records/Zorv_GameStatisticData.h"
#include "gameplay/items/ItemManager.h"
#include "support/BattleTest.h"

class PickUpTest : public BattleTest {
protected:
    static void Drop(const std::string& name, Vec3 offsetFromShip) {
        // Gold must not travel to the ship by itself, so that only contact or the magnet can bring
        // it in.
        ItemManager::Instance()->isGoldMove = false;
        ItemManager::Instance()->CreateItem(Template("Items/" + name), 1, Ship().Position() + offsetFromShip);
    }

    static void Collect(const std::string& name) {
        Drop(name, Vec3{0});
        // A few frames have to pass before the contact is noticed and the effect applied.
        RunFrames(3);
    }

    static CollectionInfo& Collected() { return Battle().collectionInfo; }
};

TEST_F(PickUpTest, ValuablesPay) {
    BeginBattle();
    const int diamonds = Profile().diamond;
    // These are running totals, so the pieces are worth 1, 5, 10 and 25.
    const std::pair<const char*, int> totals[] = {{"gold00", 1}, {"gold01", 6}, {"gold02", 16}, {"gold03", 41}};
    for (const auto& [name, total] : totals) {
        Collect(name);
        EXPECT_EQ(Collected().mineral, total) << name;
    }
    // This counts pieces and not their worth. All four count as coins, but just three of them as
    // jewels.
    EXPECT_EQ(Collected().missionStatistic.coinCollected, 4);
    EXPECT_EQ(Profile().gameStatisticData().totalJewelCollected, 3);

    Collect("itemTreasure");
    Collect("itemDiamond");
    EXPECT_EQ(Collected().treasure, 1);
    EXPECT_EQ(Profile().diamond, diamonds + 1);
    EXPECT_TRUE(SceneObject::FindInScene("EffectManager/PowerUp")) << "the flourish outlasts the item";
}

TEST_F(PickUpTest, PowerUpsBeginAndTheTimedOnesEnd) {
    BeginBattle();
    // The test lasts through several timers, and a death would end the effects before their time.
    Ship().hits().isImmortal = true;
    for (const char* name : {"itemLevelUp", "itemFireRateUp", "itemMagnet", "itemDoubleScore", "itemSpeedUp"}) {
        Collect(name);
    }
    EXPECT_EQ(Ship().guns().temporaryGunLevelAddition, 1);
    EXPECT_EQ(Ship().guns().temporaryfireRateLevelAddition, 1);
    EXPECT_TRUE(Ship().powerUps().isUsingMagnetItem());
    EXPECT_TRUE(Ship().powerUps().isUsingDoubleScore());
    EXPECT_TRUE(Ship().dashes().isUsingSpeedUpItem());
    // Five items were collected but the statistic shows 3, so some kinds do not enter it.
    EXPECT_EQ(Profile().gameStatisticData().totalPowerUpCollected, 3);

    ItemManager::Instance()->colliderNeedToCheck.clear();
    // The dash outlasts its nominal time: the aura is still there 0.45 seconds later and the dash
    // is over by 0.75, when the aura's animation has finished.
    RunSeconds(Ship().dashes().timeUseHyperDash() + 0.45);
    EXPECT_TRUE(SceneObject::FindInScene("EffectManager/Dash"));
    RunSeconds(0.3);
    EXPECT_FALSE(Ship().dashes().isUsingSpeedUpItem()) << "the aura's animation ends the dash";
    // Set again because the end of the dash may have cleared the flag.
    Ship().hits().isImmortal = true;
    // Both effects began before the dash ran out, so waiting for the longer of the two covers
    // both.
    RunSeconds(std::max(Ship().powerUps().timeUseMagnet(), Ship().powerUps().timeUseDoubleScore()));
    EXPECT_FALSE(Ship().powerUps().isUsingMagnetItem());
    EXPECT_FALSE(Ship().powerUps().isUsingDoubleScore());
}

TEST_F(PickUpTest, EveryGunIsFittedWithItsRarity) {
    BeginBattle();
    ShipGuns& guns = Ship().guns();
    const std::pair<std::string, GunControler*> kinds[] = {{"itemPistolGun", guns.riffleGun},
                                                           {"itemLaserGun", guns.laserGun},
                                                           {"itemSpreadGun", guns.spreadGun},
                                                           {"itemTripleGun", guns.tripleGun}};
    const std::pair<std::string, GunRarity> rarities[] = {{"", GunRarity::Normal},
                                                          {"Rare", GunRarity::Rare},
                                                          {"Epic", GunRarity::Epic},
                                                          {"Legend", GunRarity::Legendary}};
    // The guns form the inner loop, so that each pick changes the gun and each new round the
    // rarity. Names are joined from both parts, as in "itemLaserGun" + "Epic".
    for (const auto& [suffix, rarity] : rarities) {
        for (const auto& [kind, gun] : kinds) {
            Collect(kind + suffix);
            EXPECT_EQ(guns.currentGun.Get(), gun) << kind << suffix;
            EXPECT_EQ(guns.gunRarity, rarity) << kind << suffix;
        }
    }
    // The last pick was a legendary triple gun, so this one must change the gun and also bring the
    // rarity back down.
    Collect("itemDoubleBullet");
    EXPECT_EQ(guns.currentGun.Get(), guns.riffleGun.Get());
    EXPECT_EQ(guns.gunRarity, GunRarity::Normal);
}

TEST_F(PickUpTest, TheMagnetPullsInGoldAloneAndADeadShipCollectsNothing) {
    BeginBattle();
    const int diamonds = Profile().diamond;
    Collect("itemMagnet");
    // Both items lie at the same spot beyond contact. The gold's 5 arrives within 0.7 seconds,
    // while the diamond stays out.
    Drop("gold01", {4, 0, 2});
    Drop("itemDiamond", {4, 0, 2});
    RunSeconds(0.7);
    EXPECT_EQ(Collected().mineral, 5);
    EXPECT_EQ(Profile().diamond, diamonds);

    Ship().hits().SetUpForcedDie();
    // The gold is placed right on the dead ship, so contact alone would have raised the total to
    // 10.
    Collect("gold01");
    EXPECT_EQ(Collected().mineral, 5);
}
