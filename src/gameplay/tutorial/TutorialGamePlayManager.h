// A new player's first battle: five fixed waves, a line of text for each stage, and a swipe hint that nearly stops time
// until the ship lines up with its target. The mission panel starts it in place of the waves. While it shows, the ship
// revives instead of dying, crates drop the spread gun, and the game cannot be paused.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"

class CanvasGroup;
class Text;
class WavePatternController;
struct GamePlayMode_StoryMode_Info;

enum class TutorialGamePlayState {
    None,
    ShotZombie,
    SaveSurvivor,
    ShotCrate,
    CollectPowerUp,
    ShotManyZombies,
    KillBoss
};

class TutorialGamePlayManager : public Component {
    COMPONENT(TutorialGamePlayManager, Component)

public:
    // Cleared with the scene.
    static inline bool isShowingGamePlayTutorial = false;

    void StartGamePlayTutorial();
    // The five waves in the order they are played: four lessons, each of type MiniBoss, and the boss.
    std::vector<Template> Waves() const { return {waveZombie, waveSurvivor, waveItem, waveZombieBig, waveBoss}; }
    void EndGamePlayTutorial();

    // The ship calls this instead of dying.
    void ShowPanelRevive();
    void OnReviveClick();

    // Reports from monsters and from the ship. The stages follow the waves, so neither is counted.
    void AddKillZombieProgress() {}
    void AddSaveSurvivorProgress() {}

    void OnWake() override;
    void OnDestroy() override;

    std::shared_ptr<GamePlayMode_StoryMode_Info> tutorialGamePlayModeInfo;
    TutorialGamePlayState currentState = TutorialGamePlayState::None;
    Callback<> onReviveClicked;

private:
    enum WaveIndex { kZombieWave, kSurvivorWave, kItemWave, kZombieBigWave, kBossWave };
    enum class Hint { None, Left, Right };

    Routine RunWaves();
    void SpawnWave(float offsetAtEndOfLastWave);

    Routine RunStages();
    void BeginStage(TutorialGamePlayState stage, const std::string& mission, const std::string& swipeText = {});
    Routine WaitForWave(WaveIndex index);
    Routine SaveSurvivors();
    Routine ShootCrate();
    Routine CollectGun();
    Routine WaitForMember(Handle<SceneObject> member, WaveIndex wave);

    Routine ShowSwipeTutorialForTarget(Handle<SceneObject> target, float minZDistance, float xRange,
                                       Callback<> onCollidedWithTarget);
    void ShowHint(Hint hint);

    Tween MovePanelIn(SceneObject& panel);
    Tween MovePanelOut(SceneObject& panel);

    Template waveZombie;
    Template waveSurvivor;
    Template waveItem;
    Template waveZombieBig;
    Template waveBoss;
    Handle<SceneObject> canvasGamePlayTutorial;
    Handle<SceneObject> panelMission;
    Handle<Text> txtMissionDescription;
    std::vector<Handle<Text>> txtOnPanelSwipe;
    Handle<SceneObject> panelSwipeRight;
    Handle<SceneObject> panelSwipeLeft;
    Handle<CanvasGroup> panelRevive;
    float hintTimeScale = 0.05f;  // Above 0, because the ship ignores drags while time stands still.

    std::vector<Template> patternControllers;
    Handle<WavePatternController> currentWavePattern;
    int currentWaveIndex = 0;
    bool didKillTheBoss = false;
    Hint shownHint = Hint::None;
    Tween timeEasing;
    RoutineHandle stages;
    RoutineHandle waitAndHideRevive;
};
