/*
 * Sends enemies built from the game's own templates through an arena and checks what they suffer,
 * pay and leave behind. EnterField waits until an enemy can be hurt, Shoot and Touch deal the
 * damage, finishCount tells how many ends were reported, and Earned() holds the battle's takings.
 * Enemies are pooled, so several tests look at a second life or compare addresses to find state
 * left over from the first.
 */
#include "combat/bullets/BulletParticleInfo.h"
#include "combat/enemies/EnemyContainer.h"
#include "combat/enemies/HealthBarController.h"
#include "combat/enemies/monsters/BodyExplosion.h"
#include "combat/enemies/monsters/CollectableDrone.h"
#include "combat/enemies/monsters/MonsterControler.h"
#include "combat/ship/PcPlayerControler.h"
#include "data/DataManager.h"
#include "data/records/Zorv_GameStatisticData.h"
#include "engine/data/Resources.h"
#include "engine/pool/Pool.h"
#include "gameplay/effects/EffectControler.h"
#include "gameplay/field/StaticObj.h"
#include "gameplay/items/ItemControler.h"
#include "gameplay/tutorial/TutorialGamePlayManager.h"
#include "gameplay/waves/WaveManager.h"
#include "platform/local/support/LocalFiles.h"
#include "support/ArenaTest.h"

namespace {

class EnemyTest : public ArenaTest {
protected:
    void SetUp() override { OpenArena(); }

    // A bullet that hits before canBeDamaged is set does no damage, so tests that shoot at once
    // enter their enemy through here.
    EnemyControler& EnterField(const std::string& path) {
        EnemyControler& enemy = Enter(path);
        EXPECT_TRUE(RunUntil([&] { return enemy.canBeDamaged; })) << path;
        return enemy;
    }

    static CollectionInfo& Earned() { return Battle().collectionInfo; }
};

// All of a folder but its base templates and pieces.
std::vector<std::string> EnemiesIn(const std::string& folder) {
    std::vector<std::string> paths = Resources::List("Templates");
    // Everything before the last slash must equal the folder, so a template in a subfolder such as
    // Monsters/Base is dropped, as is one without an EnemyControler.
    std::erase_if(paths, [&](const std::string& path) {
        return path.substr(0, path.rfind('/')) != folder || path.ends_with("/Obstacle") ||
               path.ends_with("/MiniBoss") || !Template(path).Get<EnemyControler>();
    });
    return paths;
}

class EveryEnemyTest : public EnemyTest, public testing::WithParamInterface<const char*> {};

TEST_P(EveryEnemyTest, EntersCanBeKilledAndFinishesOnceInEachOfTwoLives) {
    const std::vector<std::string> paths = EnemiesIn(GetParam());
    // Guards against a filter that drops too much, with which the loop below would pass without
    // checking anything.
    ASSERT_GE(paths.size(), 5u);
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        for (int life = 0; life < 2; ++life) {
            // Zeroed for each life, so that the count below is that of this enemy alone.
            finishCount = 0;
            const auto scoreBefore = Earned().killingScore;
            EnemyControler& enemy = EnterField(path);
            EXPECT_FALSE(enemy.healthBarController->IsActive());

            // A single point of damage must show as exactly one point on the bar.
            Shoot(enemy, 1);
            EXPECT_EQ(enemy.healthBarController->Health(), enemy.healthBarController->HealthMax() - 1);
            Shoot(enemy, 100000);
            RunUntil([&] { return !enemy.IsActive(); });
            // Leaves time for a second, unwanted finish to arrive before the count is read.
            RunSeconds(0.3);
            EXPECT_EQ(finishCount, 1);
            EXPECT_EQ(Earned().killingScore - scoreBefore, enemy.baseScoreBonus);
            EXPECT_THAT(Battle().enemyContainer->listEnemies, testing::IsEmpty());
        }
    }
}

// The folder becomes part of the test's name, for which GoogleTest accepts only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(, EveryEnemyTest, testing::Values("Monsters", "Obstacles", "MiniBosses", "Bosses"),
                         [](const auto& folder) { return folder.param; });

// Put away by something other than its end, so that its wave never heard; then started by a runner that asks for no
// word.
TEST_F(EnemyTest, AMemberPutAwayUnfinishedEndsNoWaveInItsNextLife) {
    const Template buzzle = Define("extends: Monsters/Buzzle");  // of which the pool has no other
    auto& enemy = EnterMember(buzzle, 1, {5.6f, 0, 45}).Require<EnemyControler>();
    // Takes the enemy off the field without a finish, so whatever ties it to its wave has to be
    // dropped here.
    Despawn(enemy.Object());
    // The same address proves that this is the second life of the same object. Install and Run
    // start it without a wave, so a finish that is counted could only stem from the first life.
    ASSERT_EQ(&Pools::Get(enemy.PoolName()).Spawn(buzzle, {5.6f, 0, 45}), &enemy.Object());
    enemy.Install(1, 1);
    enemy.Run();
    ASSERT_TRUE(RunUntil([&] { return enemy.canBeDamaged; }));
    Shoot(enemy, 100000);
    RunUntil([&] { return !enemy.IsActive(); });
    EXPECT_EQ(finishCount, 0);
}

TEST_F(EnemyTest, WhatPassesTheShipFinishesOnceAndPaysNothing) {
    for (const char* path : {"Monsters/Buzzle", "Monsters/Mini0", "Monsters/Flitter", "Obstacles/Crate"}) Enter(path);
    // The pod is the fifth to enter, but only the three monsters are listed as enemies.
    Enter<CollectableDrone>("Survivors/Pod1");
    EXPECT_EQ(Battle().enemyContainer->listEnemies.size(), 3u) << "guns must not aim at obstacles";

    RunSeconds(12);
    EXPECT_EQ(finishCount, 5);
    // Added up so that one comparison covers score, experience, kills and items.
    EXPECT_EQ(Earned().killingScore + Earned().basicExp + Earned().totalEnemiesKilled + ItemsOnField(), 0);
}

TEST_F(EnemyTest, AboveTheFieldOnlyParticlesHurt) {
    EnemyControler& monster = Enter("Monsters/Radling", 1, {0, 0, 55});
    const float fullHp = monster.currentHp;
    EXPECT_FALSE(Touch(monster, "BulletOfPet", "{damageBasic: 2}")) << "the bullet is spent all the same";
    EXPECT_EQ(monster.currentHp, fullHp);

    // A particle stream goes straight to SetUpHit, without a collider. Its damage of 2 counts even
    // at z = 55, where the bullet above did nothing.
    auto& stream = Make("BulletParticleInfo: {}").Require<BulletParticleInfo>();
    stream.Init(BulletElement::normal, 2, 1, 0, 0);
    monster.SetUpHit(stream, monster.Position());
    EXPECT_EQ(monster.currentHp, fullHp - 2);
}

TEST_F(EnemyTest, EachKindOfCarrierDealsItsDamageAndIsSpentOrNot) {
    const struct {
        const char *enemy, *tag, *bulletInfo;
        float damage;
        bool isSpent;
    } cases[] = {
        {"Monsters/Radling", "BulletOfPlayer", "{damageBasic: 3}", 3, true},
        {"Monsters/Armored", "BulletOfPlayer", "{damageBasic: 50, armorPierceDamage: 2}", 2, true},
        {"Monsters/Radling", "BulletOfPet", "{damageBasic: 3, canPenetrated: true}", 3, false},
        {"Monsters/Radling", "BulletOfPet", "{damageBasic: 3, style: laser}", 3, false},
        {"Monsters/Radling", "BulletOfPet", "{damageBasic: 3, style: canExplode}", 0, true},
        {"Obstacles/Rock0", "Explosion", "{damageBasic: 3}", 3, false},
        {"Monsters/Radling", "BulletOfEnemy", "{damageBasic: 3}", 0, false},
        {"MiniBosses/Ironhog", "SpeedUpAura", "{damageBasic: 3}", 3, false},
        {"Bosses/Boss0", "SpeedUpAura", "{damageBasic: 3}", 0, false},
    };
    // An armoured monster takes the piercing 2 and not the basic 50. A penetrating or laser bullet
    // hurts and flies on, while one that can explode is spent without dealing damage itself. The
    // dash's aura hurts a mini boss but not a boss.
    for (const auto& [path, tag, bulletInfo, damage, isSpent] : cases) {
        SCOPED_TRACE(std::string(path) + " " + tag + " " + bulletInfo);
        EnemyControler& enemy = EnterField(path);
        const float fullHp = enemy.currentHp;
        const Handle<SceneObject> carrier = Touch(enemy, tag, bulletInfo);
        EXPECT_EQ(fullHp - enemy.currentHp, damage);
        // A carrier that was destroyed and one that went back to its pool both count as spent.
        EXPECT_EQ(!carrier || !carrier->IsActive(), isSpent);
        Despawn(carrier);
        // Clears the field, so that the next row meets nothing but its own enemy.
        enemy.DestroyEnemy();
    }
}

TEST_F(EnemyTest, ADashFlingsMonstersAndObstaclesAsideForExperienceButNoScore) {
    Ship().dashes().UsingSpeedUpItem();
    // In line with the ship, so that the dash meets both.
    const Vec3 ahead{Ship().Position().x, 0, 45};
    EnemyControler& monster = Enter("Monsters/Radling", 1, ahead);
    Enter("Obstacles/Rock0", 1, ahead);

    ASSERT_TRUE(RunUntil([&] { return finishCount == 2; }, 3));
    EXPECT_EQ(Earned().missionStatistic.killMonster, 1);
    // The experience is the monster's alone; the rock adds none, and does not count for the
    // mission either.
    EXPECT_EQ(Earned().basicExp, monster.expBonus);
    EXPECT_EQ(Earned().killingScore, 0);
    // The fling's turn must be gone, or the pooled monster would start its next life askew.
    EXPECT_EQ(monster.Object().Rotation(), kNoRotation);
}

TEST_F(EnemyTest, ABombClearsItsNeighboursAndSpecialKillsAreCounted) {
    EnemyControler& bomb = Enter("Monsters/Bomb", 1, {0, 0, 30});
    Enter("Monsters/Treasure", 1, {2.8f, 0, 30});
    Enter("Monsters/Radling", 1, {-2.8f, 0, 30});
    RunSeconds(0.1);
    // Only the bomb is shot. The other two, 2.8 to either side, have to die by its blast, which
    // makes three kills.
    Shoot(bomb, 1000);
    RunSeconds(0.5);

    EXPECT_EQ(Earned().totalEnemiesKilled, 3);
    EXPECT_EQ(Battle().GetValueCheckAchievementStatisticInGame().countBombMonsterKilled, 1);
    EXPECT_EQ(Battle().GetValueCheckAchievementStatisticInGame().countTreasureMonsterKilled, 1);
    // The kills are counted twice over, for this battle and in the profile's lasting statistics.
    EXPECT_EQ(Profile().gameStatisticData().totalTimeKillBombMonster, 1);
    EXPECT_EQ(Profile().gameStatisticData().totalTimeKillTreasureMonster, 1);
    // Body pieces are off unless the remote values turn them on, as a later test does.
    EXPECT_THAT(Pools::Get("Effects").Object().GetAllInChildren<BodyExplosion>(), testing::IsEmpty());
}

TEST_F(EnemyTest, ACrateHoldsTheTutorialsGunOrADueVehicleOnce) {
    const auto breakCrate = [this] {
        Shoot(EnterField("Obstacles/Crate"), 1000);
        EXPECT_EQ(ItemsOnField(), 1);
        ItemControler& item = Pools::Get("Items").Spawned().at(0)->Require<ItemControler>();
        // Removed, so that the next crate's item is again the only one on the field.
        item.DestroyItem();
        return item.id;
    };
    // At this wave a vehicle is due, but the tutorial's gun goes first and does not use it up. The
    // second crate then holds the vehicle, and the third no longer does.
    WaveManager::Instance()->currentWaveIndex = 30;
    TutorialGamePlayManager::isShowingGamePlayTutorial = true;
    EXPECT_EQ(breakCrate(), ItemID::itemSpreadGun);
    // The flag is static and would outlast this test's arena.
    TutorialGamePlayManager::isShowingGamePlayTutorial = false;
    EXPECT_EQ(breakCrate(), ItemID::itemSpeedUp);
    EXPECT_NE(breakCrate(), ItemID::itemSpeedUp);
}

TEST_F(EnemyTest, TheTutorialsFirstMonsterPacesUntilItIsShot) {
    EnemyControler& pacer = Enter("Monsters/TutorialPacer");
    // It walks down to about z = 10 and back up to about 30. A second lap shows that it repeats
    // and does not leave.
    for (int lap = 0; lap < 2; ++lap) {
        EXPECT_TRUE(RunUntil([&] { return pacer.Position().z < 10.1f; }));
        EXPECT_TRUE(RunUntil([&] { return pacer.Position().z > 29.9f; }));
    }
    Shoot(pacer, 1000);
    EXPECT_EQ(finishCount, 1);
    EXPECT_EQ(ItemsOnField(), 0);
}

// Installation sets a monster's hit points and its scale: the one may not be written, and the other counts.
TEST_F(EnemyTest, WhatInstallationSetsIsRefusedInAFileOrCounts) {
    EXPECT_THAT(DataErrorOf([&] { Define("extends: Monsters/Mini0\nMonsterControler: {baseHp: 40}").Prototype(); }),
                testing::HasSubstr(".yaml:2: baseHp: an unarmoured monster's hit points are its mode's monsterHP"));
    // An armoured monster's hit points, in contrast, may be written in its file.
    EXPECT_EQ(DataErrorOf([&] { Define("extends: Monsters/Armored\nMonsterControler: {baseHp: 7}").Prototype(); }), "");

    const Template big = Define("extends: Monsters/Mini0\nscale: 3");
    EXPECT_EQ(EnterField(big.Path()).Object().LocalScale(), Vec3(3));
    WaveManager::monsterScale = Vec3(3);
    // Raising the shared scale to 3 gives the plain monster 3 and lifts the bigger one from 3 to
    // 4.5, so a template's own scale and the shared one are multiplied and neither replaces the
    // other.
    EXPECT_EQ(EnterField("Monsters/Mini0").Object().LocalScale(), Vec3(3));
    EXPECT_EQ(EnterField(big.Path()).Object().LocalScale(), Vec3(4.5f));
}

TEST_F(EnemyTest, RemoteValuesTurnBodyPiecesOnAndFiresOff) {
    // The two values differ in form on purpose of the check: the text "True" must count as on and
    // the number 0 as off.
    LocalFiles::WriteText("remote-config.json", R"({"show_body_explosion": "True", "have_fire_on_obstacle": 0})");
    // SetUp has already opened an arena with the default values. The application is started anew,
    // with half a second to take in the file, before the next arena opens.
    StartIn("children: {}");
    Play("wait 0.5");
    Profile().needShowGamePlayTutorial = false;
    OpenArena();

    EXPECT_FALSE(Enter("Obstacles/Wreck").Object().FindDescendant("Flames")->IsActive());
    Shoot(EnterField("Monsters/Radling"), 1000);
    const BodyExplosion* pieces = Pools::Get("Effects").Object().GetInChildren<BodyExplosion>();
    ASSERT_TRUE(pieces && pieces->IsActive());
    // The pieces must also put themselves away again, here within 3 seconds.
    EXPECT_TRUE(RunUntil([&] { return !pieces->IsActive(); }, 3));
}

TEST_F(EnemyTest, TheBurstOfAKillLowOnTheFieldDriftsDownwards) {
    auto& monster = Enter("Monsters/Radling", 1, {5.6f, 0, -5});
    monster.SetUpDie(true);
    const EffectControler* burst = nullptr;
    for (const SceneObject* effect : Pools::Get("Effects").Spawned()) {
        // Not every spawned effect need have an EffectControler, so the first one that does is
        // taken.
        if (!burst) burst = effect->Get<EffectControler>();
    }
    ASSERT_TRUE(burst);
    RunSeconds(0.2);
    EXPECT_TRUE(burst->IsActive());
    // The kill was at z = -5, and a smaller z is lower on the field.
    EXPECT_LT(burst->Position().z, -5);
}

}  // namespace
