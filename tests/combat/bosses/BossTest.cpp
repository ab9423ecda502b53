/*
 * Plays boss fights in a test arena: Enter brings a boss in, RunSeconds and RunUntil move the time
 * on, and the outcome is read from the boss, the pools, the battle's counters and the number of
 * times a sound was played. BossTest opens its arena in SetUp. BossAttackTest leaves that to
 * BeginFight, because the league has to be chosen first.
 */
#include <set>

#include "combat/bosses/Boss01Controller.h"
#include "combat/bosses/MiniBoss01Controller.h"

#include "combat/ship/PcPlayerControler.h"
#include "data/DataManager.h"
#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/pool/Pool.h"
#include "gameplay/field/StaticObj.h"
#include "gameplay/items/ItemTypeDrop.h"
#include "gameplay/waves/WaveManager.h"
#include "gameplay/world/BackgroundManager.h"
#include "support/ArenaTest.h"

namespace {

class BossTest : public ArenaTest {
protected:
    void SetUp() override { OpenArena(); }

    // Waits for the object itself and not for a fixed time, so the tests start from the same
    // moment of the fight. It uses EXPECT because GoogleTest's ASSERT macros need a function that
    // returns void.
    Boss01Controller& EnterThrowerAndAwaitItsObject() {
        auto& boss = Enter<Boss01Controller>("Bosses/Boss1");
        EXPECT_TRUE(RunUntil([&] { return boss.HeldObject() != nullptr; }));
        return boss;
    }

    static std::size_t SummonedCount() { return Pools::Get("MiniBoss").Spawned().size(); }
};

// At 0.9 seconds the name is up but the sound has not played. At 3.4 it has played once, and the
// boss stands 20 beyond the field's top edge.
TEST_F(BossTest, ABossIsAnnouncedAndCannotBeShotUntilItHasWalkedIn) {
    auto& boss = Enter<BossController>("Bosses/Boss0");
    RunSeconds(0.9);
    EXPECT_TRUE(Shows("Queen Bumbara"));
    EXPECT_EQ(Audio::PlayCount("bossComing"), 0);
    RunSeconds(2.5);
    EXPECT_EQ(Audio::PlayCount("bossComing"), 1);
    EXPECT_EQ(boss.Position().z, StaticObj::FieldTop() + 20);

    // The boss comes down the z axis. Below 25 it is still walking in, so the shot of 10 must
    // leave its hit points full.
    RunUntil([&] { return boss.Position().z < 25; });
    Shoot(boss, 10);
    EXPECT_EQ(boss.currentHp, boss.baseHp);
}

TEST_F(BossTest, ADyingBossShedsItemsAtBothEdgesTwiceAndItsScoreIsNeverDoubled) {
    auto& boss = Enter<BossController>("Bosses/Boss0");
    boss.itemTypeDrop = {{Template("Items/gold00"), 1}};
    // One item for each shedding and none from the ordinary drop, so that the list of sides below
    // is exact.
    boss.minItemDropWhenDying = boss.maxItemDropWhenDying = 1;
    boss.minItemDrop = boss.maxItemDrop = 0;
    RunUntil([&] { return boss.canBeDamaged; });
    Ship().powerUps().UsingDoubleScore();
    // The second shot hits a boss that is already dying. Neither it nor the double score may raise
    // the reward above baseScoreBonus or count a second kill.
    Shoot(boss, 100000);
    Shoot(boss, 100000);

    std::vector<int> dropSides;
    std::set<const SceneObject*> seen;
    RunUntil([&] {
        // The pool reuses its objects. One that has gone inactive is forgotten, so that it counts
        // as a new item when it is spawned again.
        std::erase_if(seen, [](const SceneObject* item) { return !item->IsActive(); });
        for (const SceneObject* item : Pools::Get("Items").Spawned()) {
            // The cast cuts towards zero: x = 5 gives 1 and x = -5 gives -1, while an item less
            // than 4 from the middle gives 0 and fails the test.
            if (seen.insert(item).second) dropSides.push_back(static_cast<int>(item->Position().x / 4));
        }
        return finishCount > 0;
    });
    EXPECT_THAT(dropSides, testing::ElementsAre(-1, 1, -1, 1));
    EXPECT_EQ(Battle().collectionInfo.killingScore, boss.baseScoreBonus);
    EXPECT_EQ(Battle().killBossInfo.totalScoreKillBoss, boss.baseScoreBonus);
    EXPECT_EQ(Battle().collectionInfo.totalEnemiesKilled, 1);
}

TEST_F(BossTest, AnObjectShotOutOfItsHandsIsNotThrown) {
    Boss01Controller& boss = EnterThrowerAndAwaitItsObject();
    EnemyControler& object = *boss.HeldObject();
    object.SetUpDie(true);
    // The pool may give the same object to someone else before the throw.
    ASSERT_EQ(&Pools::Get("MiniBoss").Spawn(boss.prefabEnemy, {0, 5, 20}), &object.Object());

    // The object now belongs to someone else at (0, 5, 20). A boss that still held on to it would
    // move it.
    RunSeconds(1.3);
    EXPECT_EQ(object.Position(), Vec3(0, 5, 20));
    EXPECT_TRUE(RunUntil([&] { return boss.HeldObject() != nullptr; })) << "the fight goes on";
}

// The animation times the blow, and a boss killed as it winds up still strikes: the gunner fires, the thrower throws.
TEST_F(BossTest, ABossKilledInTheMiddleOfAnAttackStillStrikes) {
    for (const char* path : {"Bosses/Boss0", "Bosses/Boss1"}) {
        auto& boss = Enter<RoamingBossController>(path);
        ASSERT_TRUE(RunUntil([&] { return boss.animator->IsInState("Shot"); })) << path;
        // Null for the gunner, whose strike is recognised by its sound. The thrower's is
        // recognised by its empty hands.
        const auto* thrower = dynamic_cast<const Boss01Controller*>(&boss);
        const int shots = Audio::PlayCount("bossAttack");
        ASSERT_TRUE(!thrower || thrower->HeldObject());
        Shoot(boss, 1000000);
        ASSERT_EQ(boss.state, EnemyControler::State::die) << path;

        RunSeconds(1);
        if (thrower) {
            // Nothing is held, yet one object is still spawned: it was thrown and did not vanish
            // with the boss.
            EXPECT_FALSE(thrower->HeldObject());
            EXPECT_EQ(SummonedCount(), 1u);
        } else {
            EXPECT_GT(Audio::PlayCount("bossAttack"), shots);
        }
        // The first boss has to be gone before the next one enters the same arena.
        ASSERT_TRUE(RunUntil([&] { return !boss.IsActive(); }, 30)) << path;
    }
}

TEST_F(BossTest, AResetBossHoldsNothingAndDoesNotBurn) {
    Boss01Controller& boss = EnterThrowerAndAwaitItsObject();
    boss.SetUpDie(true);
    ASSERT_TRUE(boss.burningEffect->IsActive());
    boss.DestroyEnemy();

    EXPECT_EQ(SummonedCount(), 0u);
    // The same address shows that the pool returned the used boss, so the checks below look at its
    // second life.
    ASSERT_EQ(&Enter("Bosses/Boss1"), &boss);
    EXPECT_EQ(boss.transformWeaponHolder->ChildCount(), 0);
    EXPECT_FALSE(boss.burningEffect->IsActive());
}

TEST_F(BossTest, ADashSweepsMiniBossesOffTheFieldUnpaid) {
    EnemyControler& fighting = Enter("MiniBosses/Ironhog");
    ASSERT_TRUE(RunUntil([] { return Audio::PlayCount("bossAttack") == 2; })) << "it fires after every hop";
    fighting.SetPosition({7, 0, 10});
    // One mini boss is already on the field and the other enters during the dash. Both must report
    // their end within 3 seconds, and neither counts as a kill.
    Ship().dashes().UsingSpeedUpItem();
    Enter("MiniBosses/Saucer", 1, {-7, 0, 45});

    EXPECT_TRUE(RunUntil([this] { return finishCount == 2; }, 3));
    EXPECT_EQ(Battle().collectionInfo.totalEnemiesKilled, 0);
}

// Each attack must be a threat, and one that sideways steering alone escapes.
class BossAttackTest : public ArenaTest, public testing::WithParamInterface<int> {
protected:
    // At the pace of its league's last wave, and too tough to be killed.
    void BeginFight() {
        constexpr int kLastWave = 35;
        Profile().currentLeague = static_cast<League::LeagueType>(GetParam());
        OpenArena();
        WaveManager::Instance()->Pause();
        WaveManager::Instance()->currentWaveIndex = kLastWave;
        BackgroundManager::Instance()->SetSpeed(Battle().waveManagerInfo.scrollingSpeed());
        // Asked for after the league and the wave are set, since the level is that of the current
        // battle.
        atkLevel = Battle().GetCurrentAtkLvOfEnemy();
        // Both tests judge by the ship's death, so hits have to count.
        Ship().hits().isImmortal = false;
        Enter("Bosses/Boss" + std::to_string(GetParam()), 1000, {0, 0, 45});
    }
};

TEST_P(BossAttackTest, HitsAShipThatStaysPut) {
    BeginFight();
    EXPECT_TRUE(RunUntil([] { return Ship().IsDead(); }, 120));
}

// The autopilot makes a player's mistakes, so it gets a player's second tries.
TEST_P(BossAttackTest, CanBeDodged) {
    bool hasSurvived = false;
    // Up to four fights, each in a new arena and of at most 40 autopilot steps. A death ends the
    // attempt, and one survival is enough.
    for (int attempt = 0; attempt < 4 && !hasSurvived; ++attempt) {
        BeginFight();
        for (int second = 0; second < 40 && !Ship().IsDead(); ++second) Play("autopilot 1");
        hasSurvived = !Ship().IsDead();
    }
    EXPECT_TRUE(hasSurvived);
}

// The upper bound is excluded, so the parameter runs from 0 to 9 and picks both the league and the
// template, Bosses/Boss0 to Bosses/Boss9.
INSTANTIATE_TEST_SUITE_P(, BossAttackTest, testing::Range(0, 10));

}  // namespace
