// Contacts, shields, death, and what the variants add.
#include <set>

#include "combat/ship/Ragdoll.h"
#include "combat/ship/ShipWreck.h"
#include "combat/ship/variants/PcPlayer06Controller.h"
#include "data/records/Zorv_GameStatisticData.h"
#include "engine/audio/Audio.h"
#include "gameplay/survivors/ElementalSpiritController.h"
#include "gameplay/survivors/Survivor.h"
#include "gameplay/survivors/SurvivorGroup.h"
#include "support/TeamTest.h"

namespace {

using ShipHitsTest = TeamTest;

class EachShipTest : public TeamTest, public testing::WithParamInterface<int> {};

TEST_P(EachShipTest, FliesFiresRescuesIfItCanAndDies) {
    const auto type = static_cast<ShipType>(GetParam());
    ChooseShip(type);
    BeginQuietBattle();
    // The target stands straight ahead, where the guns of every ship must reach it within two
    // seconds.
    const EnemyControler& target = PlaceTarget(0, 14);
    RunSeconds(2);
    EXPECT_LT(target.currentHp, kTargetHp);

    // The pod is made at the ship's own place and depth so that they meet without steering.
    Template("Survivors/Pod0").Make({0, 0, Ship().Position().z}, kNoRotation);
    RunFrames(3);
    // These three ships take no survivors on board, and their cards must agree by a highest
    // survivor power level of no more than 1.
    const bool rescues = type != ShipType::Ship01 && type != ShipType::Ship02 && type != ShipType::Ship06;
    EXPECT_EQ(Ship().info().maxSurvivorPowerLevel > 1, rescues);
    EXPECT_EQ(Ship().droneGroup->listDrone.size(), rescues ? 1u : 0u);
    ASSERT_FALSE(Ship().IsDead());

    // This ship comes back from its first death. The first touch uses that up, and the wait lets
    // it return and become vulnerable, so the bullet below is final.
    if (type == ShipType::Ship02) {
        Touch("Enemy");
        RunSeconds(2.1);
    }
    Touch("BulletOfEnemy");
    EXPECT_TRUE(Ship().IsDead());
    RunSeconds(0.4);
    EXPECT_GT(Ship().Object().GetInChildren<Ragdoll>()->Position().y, 3);
    EXPECT_EQ(Battle().waveManagerInfo.scrollingSpeed(), 0);
    EXPECT_EQ(Battle().currentStatusEndGame, Status::lose);
}

INSTANTIATE_TEST_SUITE_P(Fleet, EachShipTest, testing::Range(0, 10));

TEST_F(ShipHitsTest, CratesKillOnlyTheStandardShipAndMeteorsAreCounted) {
    BeginQuietBattle();
    Touch("Crate");
    EXPECT_TRUE(Ship().IsDead());

    ChooseShip(ShipType::Ship01);
    // A new battle replaces the dead ship with the one just chosen.
    BeginQuietBattle();
    Touch("Crate");
    EXPECT_FALSE(Ship().IsDead());
    Touch("Meteor");
    EXPECT_TRUE(Ship().IsDead());
    // The crate's kill is not counted as a meteor's, so the total stays at 1.
    EXPECT_EQ(Profile().gameStatisticData().totalTimeDieByMeteor, 1);
}

// Two pets bring two shields. The second touch falls while the first shield is still breaking and
// must not cost the other one, which is why the bubble stands at 2.1 seconds. The third touch
// takes that other shield.
TEST_F(ShipHitsTest, EachShieldTakesOneContactAndStandsAgain) {
    EquipPet(PetName::pet032).bulletLevel = 20;
    EquipPet(PetName::pet032, false);
    BeginQuietBattle();
    const SceneObject& bubble = *Ship().aura().shieldAura;
    Touch("Enemy");
    Touch("Enemy");
    RunSeconds(2.1);
    EXPECT_TRUE(bubble.IsActive());
    Touch("Enemy");
    EXPECT_FALSE(bubble.IsActive());

    // This is 22.1 seconds after the first contact, and the first shield is back. It takes one
    // more touch, and once it has finished breaking nothing is left to stop the last one.
    RunSeconds(20);
    EXPECT_TRUE(bubble.IsActive());
    Touch("Enemy");
    RunSeconds(2.1);
    EXPECT_FALSE(Ship().IsDead());
    Touch("Enemy");
    EXPECT_TRUE(Ship().IsDead());
}

TEST_F(ShipHitsTest, AShieldThatFinishesBreakingDoesNotTurnAWinIntoALoss) {
    EquipPet(PetName::pet032);
    BeginQuietBattle();
    Touch("Enemy");
    // The win comes while the shield is still breaking. When the breaking ends, it must not open
    // the ship to harm again, or the last touch would kill it.
    Battle().SetUpEndGame(Status::win, 3);
    RunSeconds(2.3);
    Touch("Enemy");
    EXPECT_FALSE(Ship().IsDead());
}

// Each action leaves timers running when the ship is killed. Twelve seconds let them run out, and
// none may bring back touch, fire or speed, or play the death a second time.
TEST_F(ShipHitsTest, NoTimerMakesADeadShipFlyFireOrDieAgain) {
    const std::function<void()> timers[] = {
        [] { Ship().SetUpIntro(); },
        [] { Ship().guns().OnCollectLaserGun(GunRarity::Legendary); },
        [] { Ship().dashes().UsingSpeedUpItem(); },
        [] { Ship().dashes().UsingSuperHyPerDash(); },
        [] { Ship().dashes().UsingFinalDash(); },
    };
    for (const auto& start : timers) {
        BeginQuietBattle();
        start();
        Ship().hits().SetUpForcedDie();
        // The count is taken after the death, since it also holds those of earlier rounds.
        const int deaths = Audio::PlayCount("playerDie");
        RunSeconds(12);
        EXPECT_TRUE(Ship().IsDead() && Ship().renderer->IsActive());
        EXPECT_FALSE(Ship().canTouch || IsFiring(Ship().guns().currentGun) || Battle().waveManagerInfo.isUsingSpeedUp);
        EXPECT_EQ(Audio::PlayCount("playerDie"), deaths);
    }
}

TEST_F(ShipHitsTest, PhoenixRisesOnceInAnExplosionWithoutItsPowerUps) {
    ChooseShip(ShipType::Ship02);
    BeginQuietBattle();
    // This target is off to the side, where the blast of the ship's return has to reach it.
    const EnemyControler& bystander = PlaceTarget(4, 1);
    Ship().powerUps().UsingMagnetItem();
    Ship().guns().OnCollectLaserGun(GunRarity::Normal);
    Touch("Enemy");
    EXPECT_FALSE(Ship().body->IsActive() || Ship().powerUps().isUsingMagnetItem() ||
                 Ship().guns().isUsingDoubleBullet());

    RunSeconds(1.3);
    // A meteor that strikes just after the return must not kill the ship, which is still
    // protected.
    Touch("Meteor");
    EXPECT_TRUE(Ship().body->IsActive() && Ship().canTouch && IsFiring(Ship().guns().mainGun));
    EXPECT_LT(bystander.currentHp, kTargetHp);
}

TEST_F(ShipHitsTest, PhoenixHoldsItsFireThroughADashBegunWhileItWasGone) {
    ChooseShip(ShipType::Ship02);
    BeginQuietBattle();
    Touch("Enemy");
    Ship().dashes().UsingSuperHyPerDash();
    // By now the ship has returned, as the test above shows for 1.3 seconds. The return must not
    // start the guns, which belong to the dash until it ends.
    RunSeconds(1.5);
    EXPECT_FALSE(IsFiring(Ship().guns().mainGun));
    RunSeconds(Ship().dashes().timeUseSuperHyperDash());
    EXPECT_TRUE(IsFiring(Ship().guns().mainGun));
}

TEST_F(ShipHitsTest, OraclesSpiritsTakeTurnsBesideItAndLeaveWhenItDies) {
    using SpiritState = ElementalSpiritController::State;
    ChooseShip(ShipType::Ship06);
    BeginQuietBattle();
    auto& oracle = Ship().Require<PcPlayer06Controller>();
    const auto firing = [&] {
        return std::ranges::count_if(oracle.elementalSpiritControllers, [&](ElementalSpiritController* spirit) {
            // A spirit counts when it fires and its z is greater than that of the ship.
            return spirit->CurrentState() == SpiritState::fire && spirit->Position().z > oracle.Position().z;
        });
    };
    RunSeconds(30);
    // Turns come and go, so after 30 seconds the check asks for at least one spirit. The special
    // summon then brings out all four.
    EXPECT_GE(firing(), 1);
    oracle.SetUpSummonSpecialElementalSpirit();
    RunSeconds(1);
    EXPECT_EQ(firing(), 4);
    Touch("Meteor");
    RunSeconds(1);
    EXPECT_EQ(firing(), 0);
}

TEST_F(ShipHitsTest, NothingFiresBehindTheResultsOfAWin) {
    ChooseShip(ShipType::Ship06);
    EquipPet(PetName::pet000);
    BeginQuietBattle();
    // Spirits, a pet and a legendary gun with its extra guns give many sources that could go on
    // firing.
    Ship().guns().OnCollectSpreadGun(GunRarity::Legendary);
    Battle().SetUpEndGame(Status::win, 3);
    // Six seconds let the firing die down before the count is taken. After that the sum must not
    // move for 30 seconds.
    RunSeconds(6);
    const int shots = Audio::PlayCount("shotPet") + Audio::PlayCount("playerAttack");
    RunSeconds(30);
    EXPECT_EQ(Audio::PlayCount("shotPet") + Audio::PlayCount("playerAttack"), shots);
}

TEST_F(ShipHitsTest, WhenAllSpiritsAreBusyOneChangesItsPlaceAndFreesTheOldOne) {
    BeginQuietBattle();
    // An oracle built apart from the team can have its own timing: one spirit, a turn every
    // second, and a stay of 100 seconds that outlasts the test.
    auto& oracle = Make(
                       "{extends: Ships/Ship06, PcPlayer06Controller: {timeDelayToSummon: 1,"
                       " elementalSpiritTemplates: [Survivors/SpiritIce], basicTimeSummonElementalSpirit: 100}}")
                       .Require<PcPlayer06Controller>();
    oracle.Install(Ship().shipDetail);
    oracle.SetUpFlyTutorial();
    oracle.InstallGun();
    // The offset of 0.7 seconds puts each later reading between two turns, not on one.
    RunSeconds(0.7);

    // More turns than there are places.
    const ElementalSpiritController& spirit = *oracle.elementalSpiritControllers[0];
    // If a move did not free the place it left, the places would run out and the spirit would stay
    // where it was.
    for (int turn = 0; turn < 6; ++turn) {
        const Vec3 before = spirit.Position();
        RunSeconds(1);
        EXPECT_NE(spirit.Position(), before) << turn;
    }
}

TEST_F(ShipHitsTest, OraclesTurnsWithNoFreePlaceAreSkippedAndItsSpiritsGoWithIt) {
    BeginQuietBattle();
    auto& oracle = Make(
                       "{extends: Ships/Ship06, PcPlayer06Controller: {timeDelayToSummon: 1, "
                       "basicTimeSummonElementalSpirit: 100}}")
                       .Require<PcPlayer06Controller>();
    oracle.Install(Ship().shipDetail);
    oracle.SetUpFlyTutorial();
    oracle.InstallGun();
    // This is a copy of the list, so it can still be asked about the spirits after their oracle is
    // gone.
    const auto spirits = oracle.elementalSpiritControllers;
    const auto places = [&] {
        std::vector<Vec3> taken;
        for (const ElementalSpiritController* spirit : spirits) taken.push_back(spirit->Position());
        return taken;
    };
    // As many places as spirits: after four turns each spirit holds one, and the turns after find none free.
    RunSeconds(4.7);
    const std::vector<Vec3> held = places();
    // A set drops repeated values, so it is as large as the list of spirits just when no two share
    // an x.
    std::set<float> across;
    for (const Vec3 place : held) across.insert(place.x);
    EXPECT_EQ(across.size(), spirits.size());
    RunSeconds(3);
    EXPECT_EQ(places(), held);

    oracle.Object().Destroy();
    RunFrames(2);
    for (const Handle<ElementalSpiritController>& spirit : spirits) EXPECT_FALSE(spirit);
}

TEST_F(ShipHitsTest, OracleNeedsAPlaceForEachSpirit) {
    const std::string fifth =
        "{extends: Ships/Ship06, PcPlayer06Controller: {elementalSpiritTemplates: [Survivors/SpiritFire,"
        " Survivors/SpiritIce, Survivors/SpiritLightning, Survivors/SpiritDark, Survivors/SpiritIce]}}";
    // Five spirits do not fit the four places, and the error must name the field that holds the
    // places. The unchanged template gives an empty text, which shows that the fifth spirit is the
    // cause.
    EXPECT_THAT(DataErrorOf([&] { Define(fifth).Prototype(); }), testing::HasSubstr("partternOfSpirit"));
    EXPECT_EQ(DataErrorOf([] { Template("Ships/Ship06").Prototype(); }), "");
}

TEST_F(ShipHitsTest, AnEnemyBulletKillsASurvivorAndFliesOn) {
    BeginQuietBattle();
    // The ship flies close to the survivor, and its own death would upset the check.
    Ship().hits().isImmortal = true;
    Ship().droneGroup->CreateDrone(0);
    RunSeconds(1);
    const Handle<Survivor> survivor = Ship().droneGroup->listDrone.at(0);
    const SceneObject& bullet = Pools::Get("Bullets").Spawn(Template("Bullets/Enemy/Orb"), survivor->Position());
    RunFrames(3);
    EXPECT_TRUE(survivor->isDead);
    EXPECT_TRUE(bullet.IsActive());
}

TEST_F(ShipHitsTest, AnExplodingWreckScattersItsPartsAndSparesTheSurvivors) {
    BeginQuietBattle();
    Ship().droneGroup->CreateDrone(0);
    const SceneObject& art = Ship().Object().GetInChildren<Ragdoll>()->Object();
    Ship().Require<ShipWreck>().ExplodeAndDetroy();
    // A part counts as flung when it is more than 3 units from the centre of the art.
    const auto isFlungAway = [&](const SceneObject* part) {
        return glm::distance(part->Position(), art.Position()) > 3;
    };
    RunSeconds(0.6);
    EXPECT_TRUE(std::ranges::any_of(art.Children(), isFlungAway));
    EXPECT_FALSE(Ship().droneGroup->listDrone.at(0)->isDead);
}

}  // namespace
