/*
 * Runs WaveManager in the loaded battle scene and checks which waves it brings and when it stops.
 * Each test sets its mode, score or flags first and then starts the waves, because the first
 * choice already depends on them. Progress is read from the "Waves" pool and from
 * currentWaveIndex, and bosses are killed directly so that no fight has to be played. The last
 * tests look at a meteor's warning marker and at the marker for rivals that have been passed.
 */
#include "combat/enemies/EnemyControler.h"
#include "combat/ship/PcPlayerControler.h"
#include "combat/ship/PcPlayerManager.h"
#include "core/GamePlaySetting.h"
#include "data/DataManager.h"
#include "data/TempDataManager.h"
#include "data/config/GamePlayModeInfo.h"
#include "engine/pool/Pool.h"
#include "engine/scene/Scenes.h"
#include "gameplay/battle/GamePlayManager.h"
#include "gameplay/waves/WaveManager.h"
#include "gameplay/waves/WavePatternController.h"
#include "gameplay/world/MeteorControler.h"
#include "gameplay/world/MeteorNoticeController.h"
#include "support/GameTest.h"

// The waves in the real battle scene, with a ship that neither fires nor dies.
class WaveBattleTest : public GameTest {
protected:
    // The order matters: an empty scene makes the profile available, the flag and mode are set
    // while no battle is reading them, and only then is the battle loaded. The ship is touched
    // after 3 seconds, when it is there.
    void BeginBattle(GamePlaySetting::GamePlayMode mode = GamePlaySetting::GamePlayMode::StoryMode) {
        StartIn("children: {}");
        Play("wait 0.1");
        Profile().needShowGamePlayTutorial = false;
        GamePlaySetting::gamePlayMode = mode;
        Scenes::Load("GamePlay");
        Play("wait 3");
        PcPlayerManager::CurrentShip()->hits().isImmortal = true;
    }

    static GamePlayManager& Battle() { return *GamePlayManager::GetInstance(); }
    static WaveManager& Waves() { return *WaveManager::Instance(); }

    // Gives null while no boss wave is out, which the polling below relies on.
    static WavePatternController* BossWave() {
        for (SceneObject* object : Pools::Get("Waves").Spawned()) {
            auto& pattern = object->Require<WavePatternController>();
            if (pattern.type == WaveType::Boss) return &pattern;
        }
        return nullptr;
    }

    // Gives the boss wave's index.
    int AwaitAndBeatBoss() {
        for (int frame = 0; frame < 6000 && !BossWave(); ++frame) RunFrames();
        // Taken before the kill, because the waves may move on once the boss is beaten.
        const int index = Waves().currentWaveIndex;
        // The boss has to enter the field before it appears among the spawned monsters and can be
        // destroyed.
        RunSeconds(8);
        Handle(BossWave())->spawnedMonsters.at(0).transformOfMonster->Require<EnemyControler>().DestroyEnemy();
        return index;
    }
};

TEST_F(WaveBattleTest, ReachingTheGateBringsTheBossWhoseEndWinsAndStopsTheWaves) {
    BeginBattle();
    Battle().collectionInfo.killingScore = Battle().storyModeInfo->requiredScoreToMeetBoss;
    Waves().Run();
    // The score already meets the requirement, so the boss is the very first wave.
    EXPECT_EQ(AwaitAndBeatBoss(), 1);
    EXPECT_EQ(Battle().currentStatusEndGame, GamePlayManager::StatusEndGame::win);
    // A late Resume must not start the waves again after a win.
    Waves().Resume();
    RunSeconds(1);
    EXPECT_TRUE(Pools::Get("Waves").Spawned().empty());
}

TEST_F(WaveBattleTest, AnEndlessBattleIgnoresTheScoreAndGoesOnFromBossToBoss) {
    BeginBattle(GamePlaySetting::GamePlayMode::Endless);
    Battle().endlessModeInfo->rdNumWaveToFightBoss = {3, 3};
    // Installed again so that the new range is taken up. With 3 and 3 nothing is left to chance:
    // waves 1 to 3 are ordinary and wave 4 is the boss.
    Waves().Install();
    // In story mode this score would call the boss at once.
    Battle().collectionInfo.killingScore = 100'000'000;
    Waves().Run();
    EXPECT_EQ(AwaitAndBeatBoss(), 4);
    EXPECT_TRUE(Waves().isPaused);
    // The waves rest after a boss, and this wait outlasts the rest. Three more ordinary waves then
    // put the next boss at 4 + 4 = 8.
    RunSeconds(8.1);
    PcPlayerManager::CurrentShip()->hits().isImmortal = true;
    EXPECT_EQ(AwaitAndBeatBoss(), 8);
}

TEST_F(WaveBattleTest, ADashBringsItsOwnPatternsAndDoesNotCountAsProgress) {
    BeginBattle();
    Battle().waveManagerInfo.isUsingSpeedUp = true;
    Battle().collectionInfo.killingScore = 100'000'000;
    Waves().Run();
    RunSeconds(5);
    // More than two patterns have been out while the index is still 1, and the score that would
    // otherwise bring the boss has had no effect.
    EXPECT_GT(Pools::Get("Waves").Size(), 2);
    EXPECT_EQ(BossWave(), nullptr);
    EXPECT_EQ(Waves().currentWaveIndex, 1);
}

TEST_F(WaveBattleTest, AMeteorWarnsInTheShipsLaneAndTakesItsMarkerWithIt) {
    BeginBattle();
    // The meteor is drawn in the first of nine columns, yet it must appear at the ship's x: its
    // column in the layout is overridden by the aim.
    const Template aimed = Define(R"({extends: Waves/Pattern, WaveLayout: {rows: "^........"}})");
    const auto launch = [&] {
        Handle meteor = Waves().Launch(aimed, 0, 1).spawnedMonsters.at(0).transformOfMonster->Get<MeteorControler>();
        RunSeconds(0.5);
        return meteor;
    };
    Handle<MeteorControler> meteor = launch();
    ASSERT_NE(World::Find<MeteorNoticeController>(), nullptr);
    EXPECT_EQ(meteor->Position(), Vec3(PcPlayerManager::CurrentShip()->Position().x, 0, 42));
    // Destroyed while still warning, so the marker has to go with it and not after a flight.
    meteor->DestroyMeteor();
    RunFrames();
    EXPECT_EQ(World::Find<MeteorNoticeController>(), nullptr);

    meteor = launch();
    // The half second inside launch has already been spent, so the warning time is certainly over.
    RunSeconds(Battle().meteorManagerInfo.timeToMeteorActive);
    EXPECT_EQ(meteor->state, MeteorControler::State::move);
    RunSeconds(2);
    EXPECT_TRUE(Pools::Get("Waves").Spawned().empty());
}

TEST_F(WaveBattleTest, TheMarkerSkipsToTheBestRivalPassedAndGoldCountsOnce) {
    BeginBattle();
    // Ordered from best to nearest, so the rival to pass next is at the back.
    auto& rivals = TempDataManager::Instance()->listPlayerNeedToPass;
    for (int score : {500, 300, 200}) rivals.emplace_back().score = score;
    // Paused before Run, so no wave adds to the score set by hand.
    Waves().Pause();
    Waves().Run();
    Battle().collectionInfo.killingScore = 350;
    Battle().collectionInfo.mineral = 3000;
    RunFrames(2);
    // A score of 350 passes 200 and 300 at once. The 200 is dropped without being shown, and 300
    // stays at the back while its passing is displayed; after that 500 is next.
    EXPECT_EQ(rivals.back().score, 300);
    RunSeconds(5);
    EXPECT_EQ(rivals.back().score, 500);
    // The gold stays at 3000 over many frames, so the achievement would be counted again and again
    // if it were not remembered.
    EXPECT_EQ(Battle().GetValueCheckAchievementStatisticInGame().countTimeGet3000MineralInGame, 1);
}
