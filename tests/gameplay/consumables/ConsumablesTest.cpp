/*
 * Plays battles with consumables in stock and checks when each is offered, used and paid for. A
 * hit on the ship leads to the final dash, which stops time for a question unless a random effect
 * supplies it; the super dash belongs to the start of the battle. Stock is compared after each
 * use, because an item given as a random effect must not cost one.
 */
#include "combat/ship/PcPlayerControler.h"
#include "data/DataManager.h"
#include "data/records/Zorv_GameFunctionData.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "gameplay/camera/ShakeController.h"
#include "gameplay/consumables/ConsumableItemManager.h"
#include "gameplay/consumables/FinalDashBarController.h"
#include "support/BattleTest.h"

using Kind = Zorv_IConsumableItemInfo::Type;

class ConsumablesTest : public BattleTest {
protected:
    // Has to come before BeginBattle, which takes the effect and clears it from the profile.
    static void GiveRandomEffect(Kind kind) {
        Profile().consumableItemData().randomEffectItem =
            std::make_shared<Zorv_ConsumableItemDetail>(Zorv_ConsumableItemDetail{true, kind, 1});
    }

    // The wait gives the hit time to lead to the question, or straight to the dash.
    void HitShip() {
        Ship().hits().SetUpHit();
        Play("wait 0.3");
    }
};

TEST_F(ConsumablesTest, AnUnansweredQuestionKeepsTheDashAndEndsTheShip) {
    Stock(Kind::finalDash) = 1;
    BeginBattle();
    HitShip();
    // Neither the back key nor the background closes the question or answers it. It is still open
    // after 2 more seconds and gone one second later, although game time stands still.
    Play("back\nbackground\nforeground\nwait 2\nexpect \"Last chance!\"");
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(Ship().IsDead());

    Play("wait 1\nexpect-no \"Last chance!\"");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(Ship().IsDead());
    EXPECT_EQ(Stock(Kind::finalDash), 1);
}

TEST_F(ConsumablesTest, TheFinalDashIsOfferedOnceABattle) {
    Stock(Kind::finalDash) = 2;
    BeginBattle();
    HitShip();
    Play("tap /Consumables/FinalDash\nwait 0.2");
    EXPECT_TRUE(Ship().dashes().isUsingFinalDash());
    EXPECT_EQ(Time::Scale(), 1);

    // One dash is left when the first runs out, yet the ship dies without a second question.
    RunSeconds(Ship().dashes().timeUseFinalDash() + 0.5);
    EXPECT_TRUE(Ship().IsDead());
    EXPECT_EQ(Stock(Kind::finalDash), 1);
}

TEST_F(ConsumablesTest, ARandomFinalDashIsUsedWithoutAsking) {
    Stock(Kind::finalDash) = 1;
    GiveRandomEffect(Kind::finalDash);
    BeginBattle();
    EXPECT_FALSE(Profile().consumableItemData().randomEffectItem);
    HitShip();
    EXPECT_TRUE(Ship().dashes().isUsingFinalDash());
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Stock(Kind::finalDash), 1);
    // By now the dash must not have left the main camera shaking.
    RunSeconds(0.6);
    EXPECT_EQ(ShakeController::OfMainCamera()->state, ShakeController::State::none);
}

TEST_F(ConsumablesTest, ARandomSuperDashStartsWithTheBattleAndSparesTheStock) {
    Stock(Kind::superHyperDash) = 2;
    GiveRandomEffect(Kind::superHyperDash);
    BeginBattle();
    EXPECT_TRUE(Ship().dashes().isUsingSuperHyperDash());
    EXPECT_EQ(Stock(Kind::superHyperDash), 2);
    Play("expect-no \"Hyper Start\"");
}

TEST_F(ConsumablesTest, TheSuperDashIsOfferedForFiveSecondsAfterTheMissionPanel) {
    Stock(Kind::superHyperDash) = 1;
    // Loaded directly, so that the test itself decides when the first drag comes and can time the
    // offer from there.
    Scenes::Load("GamePlay");
    Play("wait 10\ndrag 10");
    // A death would cut the offer short.
    Ship().hits().isImmortal = true;
    // Still offered after 4.5 seconds, gone after 6.
    Play("wait 4.5\nexpect \"Hyper Start\"\nwait 1.5\nexpect-no \"Hyper Start\"");
    EXPECT_EQ(Stock(Kind::superHyperDash), 1);
}

TEST_F(ConsumablesTest, TheButtonsSpendOneEach) {
    // Unlocks every function, so that no button is held back.
    Profile().gameFunctionData().lockedFunctions.clear();
    Stock(Kind::slowWave) = 3;
    Stock(Kind::superHyperDash) = 3;
    BeginBattle();
    // The second tap falls while the waves are already slowed and must cost nothing: 3 becomes 2,
    // not 1.
    Play("tap /Consumables/SlowWave\nwait 0.2\ntap /Consumables/SlowWave");
    EXPECT_EQ(Stock(Kind::slowWave), 2);
    EXPECT_LT(Battle().waveManagerInfo.speedScaleOfWave, 1);

    Play("tap /Consumables/SuperHyperDash");
    EXPECT_EQ(Stock(Kind::superHyperDash), 2);
    EXPECT_TRUE(Ship().dashes().isUsingSuperHyperDash());
}

using FinalDashBarTest = WorldTest;

TEST_F(FinalDashBarTest, ShrinksTowardsItsLeftEdge) {
    auto& bar = Template("Effects/FinalDashBar").Make<FinalDashBarController>();
    const SceneObject& fill = *bar.Object().FindDescendant("Bar");
    // Follows a point on the fill's left edge into the world; scaling about the middle alone would
    // move it to the right.
    const auto leftEdge = [&] { return fill.ToWorld({-1.5f, 0, 0}).x; };
    const float fullLeftEdge = leftEdge();
    bar.SetMax(10);
    bar.SetValue(2.5f);
    // 2.5 of 10 leaves a quarter of the width.
    EXPECT_FLOAT_EQ(fill.LocalScale().x, 0.25f);
    EXPECT_NEAR(leftEdge(), fullLeftEdge, 1e-4f);
    // A value above the maximum is held at 10.
    bar.SetValue(12);
    EXPECT_EQ(bar.Value(), 10);
}
