// Each power begins and ends.
#include "data/records/BoostData.h"
#include "data/records/Zorv_ConsumableItemData.h"
#include "data/records/Zorv_GameStatisticData.h"
#include "gameplay/consumables/ConsumableItemManager.h"
#include "gameplay/field/MyCollider2D.h"
#include "support/TeamTest.h"

namespace {

using ShipPowersTest = TeamTest;

// These are the seconds a dash's aura takes to close and the seconds the ship then needs to fly
// in. Waits that end exactly with a dash add them to its length.
constexpr float kAuraClosing = 0.7f, kIntro = 0.8f;

TEST_F(ShipPowersTest, MagnetAndDoubleScoreLastFromTheirLastPickUpWithBoosts) {
    // The boost is raised before the battle begins, so that the ship's times are worked out with
    // it.
    BoostItemData& boost = *Profile().boostData().GetBoost(BoostType::Magnet);
    boost.level = 3;
    BeginQuietBattle();
    ShipPowerUps& powers = Ship().powerUps();
    ASSERT_GT(boost.boostValue(), 0);
    EXPECT_FLOAT_EQ(powers.timeUseMagnet(), Ship().info().basicTimeUseMagnet * (1 + boost.boostValue()));
    int begun = 0, ended = 0;
    Battle().onDoubleScoreBegin.Add({ProcessOwner(), [&] { ++begun; }});
    Battle().onDoubleScoreEnd.Add({ProcessOwner(), [&] { ++ended; }});

    const struct {
        void (ShipPowerUps::*use)();
        float seconds;
        SceneObject* aura;
    } cases[] = {{&ShipPowerUps::UsingMagnetItem, powers.timeUseMagnet(), Ship().aura().magnetAura},
                 {&ShipPowerUps::UsingDoubleScore, powers.timeUseDoubleScore(), Ship().aura().doubleScoreAura}};
    for (const auto& [use, seconds, aura] : cases) {
        (powers.*use)();
        // The second use comes 8 seconds into the first. The power must then last its full time
        // again; counted from the first use it would end 8 seconds too early.
        RunSeconds(8);
        (powers.*use)();
        RunSeconds(seconds - 0.1);
        EXPECT_TRUE(aura->IsActive());
        RunSeconds(0.2);
        EXPECT_FALSE(aura->IsActive() || powers.isUsingMagnetItem() || powers.isUsingDoubleScore());
    }
    // Renewing a running double score raises neither event again, though both uses of the magnet
    // add to the statistic.
    EXPECT_EQ(begun, 1);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(Profile().gameStatisticData().totalTimeUseMagnet, 2);
}

TEST_F(ShipPowersTest, HyperDashRushesUnharmedAndSilentThenFliesInAgainWithItsDoubledMagnet) {
    ChooseShip(ShipType::Ship01);
    BeginQuietBattle();
    // This reference follows the live area, while the copy below keeps its size from before the
    // dash.
    const Rect& magnet = Ship().colliderOfPermanentMagnet->info;
    const Rect before = magnet;
    EXPECT_EQ(before.width,
              2 * Template("Ships/Ship01").Get<PcPlayerControler>()->colliderOfPermanentMagnet->info.width);

    Ship().dashes().UsingSpeedUpItem();
    // A gun picked up in mid-dash becomes the current one but stays silent, and it is the one that
    // fires after the ship has flown in.
    Ship().guns().OnCollectRiffleGun(GunRarity::Normal);
    Touch("Enemy");
    EXPECT_TRUE(Battle().waveManagerInfo.isUsingSpeedUp);
    // The dash makes the area three times as wide, on top of the doubling this ship already has.
    EXPECT_EQ(magnet.width, before.width * 3);
    EXPECT_FALSE(IsFiring(Ship().guns().currentGun));
    EXPECT_FALSE(Ship().dashes().CanUseSuperHyperDash() || Ship().powerUps().CanUseSlowWave());

    RunSeconds(Ship().dashes().timeUseHyperDash() + kAuraClosing);
    EXPECT_EQ(Ship().state, PcPlayerControler::State::intro);
    RunSeconds(kIntro);
    EXPECT_FALSE(Battle().waveManagerInfo.isUsingSpeedUp);
    EXPECT_EQ(magnet, before);
    EXPECT_TRUE(IsFiring(Ship().guns().riffleGun) && Ship().canTouch && Ship().renderer->IsActive());
}

TEST_F(ShipPowersTest, AHyperDashPickedUpAsTheLastOneClosesIsAWholeNewOne) {
    EquipPet(PetName::pet000);
    BeginQuietBattle();
    ShipDashes& dashes = Ship().dashes();
    dashes.UsingSpeedUpItem();
    // The first dash is 0.2 seconds into its closing, which takes 0.7. The end of that closing
    // must not cut the new dash short.
    RunSeconds(dashes.timeUseHyperDash() + 0.2);
    dashes.UsingSpeedUpItem();
    RunSeconds(dashes.timeUseHyperDash());
    EXPECT_TRUE(dashes.isUsingSpeedUpItem() && Ship().aura().speedUpAura->IsActive());
    // The pet's gun must be at rest as well while the dash lasts.
    EXPECT_EQ(Team().GetControlerOfPet(0)->GetControllersOfGun()[0]->state, IGunController::State::none);
    RunSeconds(kAuraClosing + kIntro);
    EXPECT_TRUE(IsFiring(Ship().guns().mainGun));
}

TEST_F(ShipPowersTest, SuperHyperDashEndsByItselfAndTheSlowWaveWorksOnce) {
    BeginQuietBattle();
    Ship().dashes().UsingSuperHyPerDash();
    // A slow wave asked for during a dash is refused, so it is not counted below.
    Ship().powerUps().UsingSlowWave();
    Ship().guns().OnCollectSpreadGun(GunRarity::Normal);
    RunSeconds(Ship().info().basicTimeUseSuperHyperDash - 0.5);
    EXPECT_TRUE(Battle().waveManagerInfo.isUsingSpeedUp);
    EXPECT_FALSE(IsFiring(Ship().guns().currentGun));
    RunSeconds(1 + kAuraClosing);
    EXPECT_FALSE(Battle().waveManagerInfo.isUsingSpeedUp || Ship().dashes().IsDashing());
    EXPECT_TRUE(IsFiring(Ship().guns().currentGun));

    Ship().powerUps().UsingSlowWave();
    Ship().powerUps().UsingSlowWave();
    // The second use in a row changes nothing: the scale stays at 0.7, where slowing it again by
    // the same factor would give 0.49.
    EXPECT_FLOAT_EQ(Battle().waveManagerInfo.speedScaleOfWave, 0.7f);
    EXPECT_EQ(Battle().collectionInfo.missionStatistic.useSlow, 1);
}

TEST_F(ShipPowersTest, FinalDashPutsOffADeathAndThenKillsThroughAShield) {
    Stock(Zorv_IConsumableItemInfo::Type::finalDash) = 2;
    EquipPet(PetName::pet032);
    BeginQuietBattle();
    Ship().hits().SetUpDie();
    RunSeconds(0.3);
    // The death is held back while the player is asked, and the rest of the test depends on that
    // question being open.
    ASSERT_TRUE(ConsumableItemManager::Instance()->IsAskingForUsingFinalDash());
    ConsumableItemManager::Instance()->UseFinalDash();
    // The ship is not harmed during the dash, but the delayed death comes when the dash ends, even
    // with a shield pet in the team. One of the two items in stock is used.
    Touch("Enemy");
    RunSeconds(Ship().dashes().timeUseFinalDash() - 0.2);
    EXPECT_TRUE(Ship().dashes().isUsingFinalDash() && IsFiring(Ship().guns().mainGun));
    RunSeconds(0.3);
    EXPECT_TRUE(Ship().IsDead());
    EXPECT_EQ(Stock(Zorv_IConsumableItemInfo::Type::finalDash), 1);
}

TEST_F(ShipPowersTest, ARandomSuperHyperDashOpensTheBattleUncountedAndEndsWithAllGunsFiring) {
    // The battle can open by the player's drag or by a direct call, and the dash has to start
    // either way.
    const std::function<void()> openings[] = {[this] { Play("drag 10\nwait 0.6"); }, [] { Ship().SetUpFly(); }};
    EquipPet(PetName::pet000);
    for (const auto& open : openings) {
        // The gift is set again for each round and before the scene loads, so that both openings
        // have one to use.
        Profile().consumableItemData().randomEffectItem = std::make_shared<Zorv_ConsumableItemDetail>(
            Zorv_ConsumableItemDetail{true, Zorv_IConsumableItemInfo::Type::superHyperDash, 1});
        Scenes::Load("GamePlay");
        Play("wait 4");
        ASSERT_FALSE(Ship().dashes().IsDashing());
        open();
        // This battle is the real scene and not a quiet one, so something could kill the ship
        // while the dash runs.
        Ship().hits().isImmortal = true;
        EXPECT_TRUE(Battle().waveManagerInfo.isUsingSpeedUp);
        EXPECT_FALSE(IsFiring(Ship().guns().mainGun));

        // The frame limit keeps the loop from running forever if the dash never ends.
        for (int frame = 0; frame < 1200 && Ship().dashes().isUsingSuperHyperDash(); ++frame) RunFrames();
        EXPECT_FALSE(Battle().waveManagerInfo.isUsingSpeedUp);
        EXPECT_TRUE(IsFiring(Ship().guns().currentGun));
        EXPECT_TRUE(IsFiring(&Team().GetControlerOfPet(0)->GetControllersOfGun()[0]->Require<GunControler>()));
    }
    // A dash that came as a gift does not count as one the player used.
    EXPECT_EQ(Profile().gameStatisticData().totalTimeUseSuperHyperDash, 0);
}

}  // namespace
