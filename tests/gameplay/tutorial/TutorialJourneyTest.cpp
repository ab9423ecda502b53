// A new player's first battle.
#include "combat/enemies/EnemyControler.h"
#include "combat/enemies/obstacles/CrateBoxController.h"
#include "combat/ship/PcPlayerControler.h"
#include "data/DataManager.h"
#include "data/config/Zorv_IShipInfo.h"
#include "data/records/Zorv_ShipData.h"
#include "engine/core/Time.h"
#include "engine/pool/Pool.h"
#include "engine/scene/Scenes.h"
#include "gameplay/overlays/PauseManager.h"
#include "gameplay/tutorial/TutorialGamePlayManager.h"
#include "gameplay/waves/WavePatternController.h"
#include "gameplay/waves/WavePlaceHolder.h"
#include "support/BattleTest.h"

namespace {

using Stage = TutorialGamePlayState;

// Plays the tutorial through the scripted player and reads its progress from the battle's tutorial
// manager. FlyTo brings a test to a given stage, and FinishAndExpectPromotion plays on from any
// point to the results and checks what a completed tutorial must leave behind.
class TutorialJourney : public BattleTest {
protected:
    TutorialJourney() {
        // Has to be set before the battle begins, since the start decides whether the tutorial
        // runs.
        Profile().needShowGamePlayTutorial = true;
        BeginBattle();
    }

    static Stage CurrentStage() { return Battle().tutorialGamePlayManager->currentState; }

    void FlyTo(Stage stage) {
        // Flies in single steps and stops as soon as the stage is reached, so that it is not
        // overshot. Stages are compared by their order in the enum; one already passed skips the
        // loop and fails the check below.
        for (int step = 0; step < 120 && CurrentStage() < stage; ++step) Play("autopilot 1");
        // A fatal check leaves this function only: the calling test goes on.
        ASSERT_EQ(CurrentStage(), stage);
    }

    void FinishAndExpectPromotion() {
        Play("autopilot 240");
        AwaitResults();
        EXPECT_FALSE(Profile().needShowGamePlayTutorial);
        EXPECT_FALSE(TutorialGamePlayManager::isShowingGamePlayTutorial);
        EXPECT_EQ(Profile().currentLeague, League::LeagueType::Apprentices);
        // The tutorial slows time during lessons, so the normal scale has to be back by the end.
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
        // Gives the stage's text a moment to appear.
        Play("wait 0.2");
        EXPECT_TRUE(Shows(text)) << text;
    }
    FinishAndExpectPromotion();
    // The home's next lesson is the first bullet upgrade, which this battle's gold must pay for.
    const Zorv_ShipDetail& ship = *Profile().shipData().currentShipDetail();
    // Bullet levels count from 1 and the prices from index 0, so level 1 looks up the first price.
    EXPECT_GE(Profile().mineral, ship.myInfo()->upgradePriceInfos.at(ship.bulletLevel - 1));
}

// A lesson that moved on as its members were placed would outrun its stage, the crate is taken to be the third lesson's
// first member, and the gun that the fourth stage points to must be the only item on the field.
TEST_F(TutorialJourney, ItsLessonsWaitForTheirStagesLeadWithTheCrateAndDropNothing) {
    const std::vector<Template> waves = Battle().tutorialGamePlayManager->Waves();
    ASSERT_EQ(waves.size(), 5u);
    for (std::size_t index = 0; index < waves.size(); ++index) {
        SCOPED_TRACE(index);
        // The pattern is spawned but not run, so its place holders can be read without any member
        // entering the field.
        SceneObject& object = Pools::Get(WavePatternController::kPool).Spawn(waves[index]);
        const auto& wave = object.Require<WavePatternController>();
        // The first four waves are lessons and the fifth is the boss.
        const bool isLesson = index + 1 < waves.size();
        EXPECT_EQ(wave.type, isLesson ? WaveType::MiniBoss : WaveType::Boss);
        ASSERT_FALSE(wave.monsters.empty());
        for (const WavePlaceHolder* place : wave.monsters) {
            for (const Template& member : place->templates) {
                const bool isCrate = member.Get<CrateBoxController>() != nullptr;
                // This works both ways: the crate must be the first member of the third wave, and
                // it may appear nowhere else.
                EXPECT_EQ(isCrate, index == 2 && place == wave.monsters.front()) << member.Path();
                const EnemyControler* enemy = member.Get<EnemyControler>();
                if (isLesson && enemy && !isCrate) {
                    // An enemy may keep an item table if its maximum is 0. The crate and the boss
                    // wave are exempt from this check.
                    EXPECT_TRUE(enemy->itemTypeDrop.empty() || enemy->maxItemDrop <= 0) << member.Path();
                }
            }
        }
        Despawn(object);
    }
}

TEST_F(TutorialJourney, ADeathOnlyShowsTheRevivePanelAndNoPauseOpens) {
    Ship().hits().SetUpDie();
    // Tries both the back key and a trip to the background while the revive panel is up.
    Play("wait 0.5\nback\nbackground\nforeground");
    EXPECT_TRUE(Shows("Revived"));
    EXPECT_FALSE(PauseManager::isShowing());
    // No button is pressed: the panel goes away by itself, and the journey can still be finished
    // afterwards.
    Play("wait 1");
    EXPECT_FALSE(Shows("Revived"));
    FinishAndExpectPromotion();
}

TEST_F(TutorialJourney, AnIgnoredCrateSlowsTimeButDoesNotBlockTheEnd) {
    FlyTo(Stage::ShotCrate);
    // The drags take the ship away from the crate, and the wait gives the lesson time to slow the
    // game.
    Play("drag -260\ndrag -260\nwait 8");
    // Time must not stop altogether, or the crate could never pass and the battle could not go on.
    EXPECT_GT(Time::Scale(), 0);
    EXPECT_LT(Time::Scale(), 0.2f);
    Play("wait-for \"Shoot Zombies\" 200");
    FinishAndExpectPromotion();
}

TEST_F(TutorialJourney, ItsHoldOnTheGameGoesWithTheScene) {
    // Without this check the last expectation would also hold if the tutorial had never started.
    ASSERT_TRUE(TutorialGamePlayManager::isShowingGamePlayTutorial);
    // The flag is static and does not vanish with the scene's objects, so something has to clear
    // it as they go.
    Scenes::Load("Test");
    Play("wait 0.1");
    EXPECT_FALSE(TutorialGamePlayManager::isShowingGamePlayTutorial);
}

}  // namespace
