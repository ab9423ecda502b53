/*
 * Checks the helpers that fight beside the ship: the chain of survivors behind it, their weapons,
 * and the elemental spirits. The survivor tests run in a real battle with other sources of damage
 * and targets switched off, and create survivors through the ship's group. The spirit tests need
 * just a bare world, and follow one spirit from its parking place to a shared list of places and
 * back. Much of what is checked is bookkeeping that has to stay right when something is ended
 * twice, early or in mid-flight.
 */
#include "combat/enemies/EnemyControler.h"
#include "combat/guns/IGunController.h"
#include "combat/ship/PcPlayerControler.h"
#include "combat/ship/PcPlayerManager.h"
#include "engine/pool/Pool.h"
#include "gameplay/battle/GamePlayEventManager.h"
#include "gameplay/survivors/ElementalSpiritController.h"
#include "gameplay/survivors/Survivor.h"
#include "gameplay/survivors/SurvivorGroup.h"
#include "gameplay/survivors/weapons/SurvivorAttack.h"
#include "gameplay/waves/WaveManager.h"
#include "support/BattleTest.h"

class SurvivorTest : public BattleTest {
protected:
    // The ship's guns and the waves are silenced once the battle has begun, so that a monster's
    // lost health can be put down to a survivor's weapon.
    SurvivorTest() {
        BeginBattle();
        PcPlayerManager::GetInstance()->StopShotAll();
        WaveManager::Instance()->StopRoutines();
    }

    static SurvivorGroup& Group() { return *Ship().droneGroup; }
    static int ReportedAmount() { return GamePlayEventManager::singleton->droneAmount; }
};

TEST_F(SurvivorTest, TheChainIsLimitedClosesUpAndDiesWithTheShip) {
    Group().limitDroneAmount = 3;
    // The fourth survivor exceeds the limit of 3 and is refused.
    for (int type = 0; type < 4; ++type) Group().CreateDrone(type);
    EXPECT_EQ(ReportedAmount(), 3);

    // A copy, because the group's own list changes as survivors die. Its entries are handles,
    // which read as false once their survivor is gone.
    const auto chain = Group().listDrone;
    chain[1]->Die();
    // Dying twice must lower the count once, from 3 to 2.
    chain[1]->Die();
    EXPECT_EQ(ReportedAmount(), 2);
    // Hiding and showing the chain while one member is dying must not bring that member back or
    // keep the rest from closing up.
    Group().HideAllDrones();
    Group().ShowAllDrones();
    RunSeconds(2.1);
    EXPECT_FALSE(chain[1]);
    EXPECT_NEAR(chain[0]->Position().z, Group().Position().z - 1, 0.05f);
    // Survivors follow at intervals of 1, so the former third has moved up into the second place.
    EXPECT_NEAR(chain[2]->Position().z, Group().Position().z - 2, 0.05f);

    Ship().hits().SetUpForcedDie();
    EXPECT_TRUE(chain[0]->isDead && chain[2]->isDead);
    EXPECT_EQ(ReportedAmount(), 0);
}

TEST_F(SurvivorTest, EveryWeaponHurtsAMonsterAheadAndFallsSilentWithItsSurvivor) {
    Ship().hits().isImmortal = true;
    for (int type = 0; type < std::ssize(Group().listTemplateDrone); ++type) {
        SCOPED_TRACE(type);
        // Off to the side, so that a missile has to home.
        const Vec3 place{type % 2 == 0 ? 4 : 0, 0, Ship().Position().z + 15};
        auto& monster =
            Pools::Get("Monsters").Spawn(Template("Monsters/TutorialWalker"), place).Require<EnemyControler>();
        monster.Install(500, 1);
        monster.canBeDamaged = true;
        // Read before the survivor exists, so that its first hit is already included in the loss.
        const float fullHealth = monster.currentHp;
        Group().CreateDrone(type);
        const Handle<SurvivorAttack> weapon = Group().listDrone.back()->survivalAttack;
        // A short delay fits several attacks into the 8 seconds, so one miss does not decide the
        // result.
        weapon->delayBetweenAttacks = 0.5f;
        RunSeconds(8);
        EXPECT_LE(monster.currentHp, fullHealth - weapon->attackDamage);

        Group().KillAllDrones();
        EXPECT_FALSE(weapon->IsActive());
        // Gives the dying survivor and its last shots time to go before the next type gets a fresh
        // monster.
        RunSeconds(1.5);
        Despawn(monster.Object());
    }
}

TEST_F(SurvivorTest, NoWeaponFiresBehindTheResults) {
    // Replaces just the shot with a counter, so the timing of the base class is what is being
    // tested.
    struct CountedAttack : SurvivorAttack {
        void Fire() override { ++shots; }
        int shots = 0;
    };
    Ship().hits().isImmortal = true;
    auto& weapon = Group().Object().Add<CountedAttack>();
    RunSeconds(11);
    Battle().SetUpEndGame(GamePlayManager::StatusEndGame::win, 0);
    RunSeconds(1);
    // Read a second after the end, so that a shot already on its way is not counted against the
    // rule. The same 11 seconds that produced shots before must then add none.
    const int shots = weapon.shots;
    EXPECT_GT(shots, 0);
    RunSeconds(11);
    EXPECT_EQ(weapon.shots, shots);
}

class SpiritTest : public WorldTest {
protected:
    using State = ElementalSpiritController::State;

    // The members below are initialized before this body runs, so the spirit and its gun already
    // exist. The arguments are the parking place in x and z, the bullet damage and the firing
    // time.
    SpiritTest() { spirit.Install({2, -23}, 9, 4); }

    ElementalSpiritController& spirit = Template("Survivors/SpiritFire").Make<ElementalSpiritController>();
    IGunController& gun = *spirit.gunController.at(0);
    // True marks a free place. The list is shared, since the spirit itself takes and frees entries
    // in it.
    ElementalSpiritController::Places places = std::make_shared<std::vector<bool>>(2, true);
};

TEST_F(SpiritTest, FliesInFiresForItsTimeAndParksAgain) {
    // A repeated Install must change nothing: the damage stays 9, and the spirit later parks at
    // (2, -23) and not at (0, 0).
    spirit.Install({0, 0}, 100, 100);
    EXPECT_EQ(gun.damageBasicOfBullet, 9);
    spirit.SetUpIntro(places, 1, {-3, -10});
    EXPECT_EQ(*places, (std::vector{true, false}));
    // The way in and the 4 seconds of fire end between 4.4 and 4.6 seconds, so the checks on
    // either side bracket the moment of leaving.
    RunSeconds(4.4);
    EXPECT_EQ(spirit.Position(), (Vec3{-3, 0, -10}));
    EXPECT_EQ(gun.state, IGunController::State::shot);

    RunSeconds(0.2);
    EXPECT_EQ(gun.state, IGunController::State::none);
    EXPECT_EQ(spirit.Position(), (Vec3{2, 0, -23}));
    EXPECT_EQ(*places, (std::vector{true, true}));
}

TEST_F(SpiritTest, SentAgainItFreesItsOldPlaceAndDismissedInFlightItNeverFires) {
    spirit.SetUpIntro(places, 0, {0, 0});
    RunSeconds(1);
    // Place 0 must be given back as place 1 is taken, or a spirit sent twice would hold both.
    spirit.SetUpIntro(places, 1, {3, 0});
    EXPECT_EQ(*places, (std::vector{true, false}));

    spirit.SetUpDisappear();
    // Long enough for a flight that was not cancelled to arrive and open fire.
    RunSeconds(1);
    EXPECT_EQ(spirit.CurrentState(), State::none);
    EXPECT_EQ(gun.state, IGunController::State::none);
    EXPECT_EQ(*places, (std::vector{true, true}));
}
