// Steering, guns and their pick-ups, and the team without a battle.
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "platform/local/support/LocalFiles.h"
#include "support/TeamTest.h"

namespace {

using ShipFlightTest = TeamTest;

TEST_F(ShipFlightTest, DragsMoveBankAndClampTheShipAndItsPets) {
    EquipPet(PetName::pet000);
    BeginQuietBattle();
    // The drag shows in the position after a frame has run, so the helper runs one before it reads
    // x.
    const auto drag = [](float pixels, int finger = 0) {
        Ship().steering().OnFingerDrag({.index = finger, .delta = {pixels, 0}});
        RunFrames();
        return Ship().Position().x;
    };
    Profile().sensitive = 1;
    EXPECT_NEAR(drag(100), 2.5f, 1e-3f);
    EXPECT_LT(AngleBetween(0, Ship().autoZRotation->Object().LocalEuler().z), 0);
    // At 2.5 units for 100 pixels, 1000 pixels would carry the ship 25 units further, but it stops
    // at 6.
    EXPECT_EQ(drag(1000), 6);
    EXPECT_NEAR(Team().GetControlerOfPet(0)->Position().x, 3.7f, 1e-3f);
    // A second finger, with index 1, does not steer.
    EXPECT_EQ(drag(-100, 1), 6);

    // Drags made while time stands still are dropped. The scale must go back to 1 before the timed
    // steps below.
    Time::SetScale(0);
    EXPECT_EQ(drag(-100), 6);
    Time::SetScale(1);

    // For one second the steering is reversed: 100 pixels to the right take the ship from 6 to
    // 3.5. After 1.1 seconds it is normal again, and 40 pixels add 1 unit to reach 4.5.
    Ship().steering().SetUpDeviate(1);
    EXPECT_NEAR(drag(100), 3.5f, 1e-3f);
    RunSeconds(1.1);
    EXPECT_NEAR(drag(40), 4.5f, 1e-3f);
}

TEST_F(ShipFlightTest, GunsTakeTheShipsLevelsAndElementAndUpgradesStopAtTheirLimits) {
    Zorv_ShipDetail& detail = ChooseShip(ShipType::Ship00);
    detail.bulletElement = Zorv_IBulletElementInfo::Type::ice;
    UpgradeShipFully();
    BeginQuietBattle();
    ShipGuns& guns = Ship().guns();
    for (const GunControler* gun : guns.guns) {
        EXPECT_EQ(gun->elementOfBullet, BulletElement::ice);
        // Index 49 holds the power for level 50, and each gun takes its own percentage of it.
        EXPECT_FLOAT_EQ(gun->damageBasicOfBullet, Ship().info().bulletPowers[49] * gun->weaponAttackPower / 100);
    }

    // Nine pick-ups of each kind go past both limits: level 50 would become 59 but stops at 55,
    // and the fire rate stops at the last entry of the list. They are collected before the spread
    // gun, which must still receive them.
    for (int i = 0; i < 9; ++i) {
        guns.OnCollectLevelUpItem();
        guns.OnCollectFireRateUpItem();
    }
    guns.OnCollectSpreadGun(GunRarity::Normal);
    EXPECT_EQ(guns.currentGun->levelOfBullet, 55);
    EXPECT_FLOAT_EQ(guns.currentGun->timeDelayBetweenShots, 1 / Ship().info().attackSpeeds.back());
}

TEST_F(ShipFlightTest, APickUpGunBringsItsSkillsAndGivesWayToTheMainGun) {
    BeginQuietBattle();
    // With a single skill in the pool, the draw for the pick-up gun has a known result.
    Battle().poolGunPassiveSkillInfos = {{GunPassiveSkillId::ShotRow2Bullet, 0, Template("Guns/Skills/Row2")}};
    ShipGuns& guns = Ship().guns();
    guns.OnCollectLaserGun(GunRarity::Legendary);
    ASSERT_EQ(guns.subGuns.size(), 3u);
    RunSeconds(0.7);
    // After 0.7 seconds two of the three guns have begun and the third is still waiting for its
    // start.
    EXPECT_EQ(std::ranges::count_if(guns.subGuns, IsFiring), 2);

    // A stop also cancels the start that is still to come.
    Team().StopShotAll();
    RunSeconds(1);
    EXPECT_EQ(std::ranges::count_if(guns.subGuns, IsFiring), 0);

    guns.OnCollectTripleGun(GunRarity::Rare);
    // The two waits end 0.1 seconds before and 0.1 seconds after the gun's time runs out.
    RunSeconds(guns.timeUseDualGun() - 0.1);
    EXPECT_EQ(guns.currentGun, guns.tripleGun);
    EXPECT_EQ(guns.subGuns.size(), 1u);
    RunSeconds(0.2);
    EXPECT_EQ(guns.currentGun, guns.mainGun);
    EXPECT_TRUE(IsFiring(guns.mainGun));
    EXPECT_THAT(Pools::Get("Guns").Spawned(), testing::IsEmpty());
}

TEST_F(ShipFlightTest, TheTeamFiresWithNoBattleAndLeavesNothingBehindOnReset) {
    EquipPet(PetName::pet029);
    EquipPet(PetName::pet009, false);
    Make("{extends: Ships/Team}");
    for (const ShipType type : {ShipType::Ship00, ShipType::Ship06}) {
        ChooseShip(type);
        Team().Install();
        const int members = Team().Object().ChildCount();
        // A second Install without a Reset must not add the members twice.
        Team().Install();
        EXPECT_EQ(Team().Object().ChildCount(), members);

        Team().SetRangeShot(7);
        Team().StartShotAll();
        RunSeconds(12);
        EXPECT_TRUE(IsFiring(Ship().guns().mainGun));

        Team().Reset();
        // The members are gone after the frames that follow the Reset, not necessarily at once.
        RunFrames(2);
        EXPECT_EQ(Team().Object().ChildCount(), 0);
        EXPECT_EQ(PcPlayerManager::CurrentShip(), nullptr);
    }
}

TEST_F(ShipFlightTest, RemoteMultipliersThatMakeNoSenseGiveTheDefault) {
    const struct {
        const char* values;
        // The vector merely carries three numbers: x is the power, y the fire rate and z the
        // bullet speed.
        Vec3 powerRateAndSpeed;
    } cases[] = {
        {R"({"attack_power_multiplier": 2, "attack_speed_multiplier": "1.5", "bullet_speed_multiplier": 3})",
         {2, 1.5f, 3}},
        {R"({"attack_power_multiplier": "much", "attack_speed_multiplier": 0, "bullet_speed_multiplier": -2})",
         {1, 1, 1}},
    };
    for (const auto& [values, expected] : cases) {
        // The file must be there before the start that fetches it, and the wait lets the values
        // arrive before Install builds the guns. A number in quotes counts, so "1.5" gives 1.5,
        // while a word, zero or a negative number gives 1.
        LocalFiles::WriteText("remote-config.json", values);
        StartIn("children: {Team: {extends: Ships/Team}}");
        Play("wait 0.5");
        Team().Install();
        const GunControler& gun = *Ship().guns().spreadGun;
        EXPECT_EQ(gun.remoteConfigAttackPowerMultiplier, expected.x);
        EXPECT_EQ(gun.remoteConfigAttackSpeedMultiplier, expected.y);
        EXPECT_EQ(gun.remoteConfigBulletSpeedMultiplier, expected.z);
    }
}

}  // namespace
