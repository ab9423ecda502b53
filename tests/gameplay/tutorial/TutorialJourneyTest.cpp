// A new player's first battle.
#include "combat/ship/PcPlayerControler.h"
#include "data/DataManager.h"
#include "data/config/Zorv_IShipInfo.h"
#include "data/records/Zorv_ShipData.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "gameplay/overlays/PauseManager.h"
#include "gameplay/tutorial/TutorialGamePlayManager.h"
#include "support/BattleTest.h"

namespace {

using Stage = TutorialGamePlayState;

class TutorialJourney : public BattleTest {
protected:
    TutorialJourney() {
        Profile().needShowGamePlayTutorial = true;
        BeginBattle();
    }

    static Stage CurrentStage() { return Battle().tutorialGamePlayManager->currentState; }

    void FlyTo(Stage stage) {
        for (int step = 0; step < 120 && CurrentStage() < stage; ++step) Play("autopilot 1");
        ASSERT_EQ(CurrentStage(), stage);
    }

    void FinishAndExpectPromotion() {
        Play("autopilot 240");
        AwaitResults();
        EXPECT_FALSE(Profile().needShowGamePlayTutorial);
        EXPECT_FALSE(TutorialGamePlayManager::isShowingGamePlayTutorial);
        EXPECT_EQ(Profile().currentLeague, League::LeagueType::Apprentices);
        EXPECT_EQ(Time::Scale(), 1);
    }
};

TEST_F(TutorialJourney, LeadsThroughEveryStageToTheNextLeague) {
    const std::pair<Stage, const char*> stages[] = {
        {Stage::ShotZombie, "Shoot Zombies"},      {Stage::SaveSurvivor, "Save Survivors"},
        {Stage::ShotCrate, "Shoot the Box"},       {Stage::CollectPowerUp, "Collect the Gun"},
        {Stage::ShotManyZombies, "Shoot Zombies"}, {Stage::KillBoss, "Kill Zombie Boss"},
    };
    for (const auto& [stage, text] : stages) {
        FlyTo(stage);
        Play("wait 0.2");
        EXPECT_TRUE(Shows(text)) << text;
    }
    FinishAndExpectPromotion();
    // The home's next lesson is the first bullet upgrade, which this battle's gold must pay for.
    const Zorv_ShipDetail& ship = *Profile().shipData().currentShipDetail();
    EXPECT_GE(Profile().mineral, ship.myInfo()->upgradePriceInfos.at(ship.bulletLevel - 1));
}

TEST_F(TutorialJourney, ADeathOnlyShowsTheRevivePanelAndNoPauseOpens) {
    Ship().hits().SetUpDie();
    Play("wait 0.5\nback\nbackground\nforeground");
    EXPECT_TRUE(Shows("Revived"));
    EXPECT_FALSE(PauseManager::isShowing());
    Play("wait 1");
    EXPECT_FALSE(Shows("Revived"));
    FinishAndExpectPromotion();
}

TEST_F(TutorialJourney, AnIgnoredCrateSlowsTimeButDoesNotBlockTheEnd) {
    FlyTo(Stage::ShotCrate);
    Play("drag -260\ndrag -260\nwait 8");
    EXPECT_GT(Time::Scale(), 0);
    EXPECT_LT(Time::Scale(), 0.2f);
    Play("wait-for \"Shoot Zombies\" 200");
    FinishAndExpectPromotion();
}

TEST_F(TutorialJourney, ItsHoldOnTheGameGoesWithTheScene) {
    ASSERT_TRUE(TutorialGamePlayManager::isShowingGamePlayTutorial);
    Scenes::Load("Test");
    Play("wait 0.1");
    EXPECT_FALSE(TutorialGamePlayManager::isShowingGamePlayTutorial);
}

}  // namespace
