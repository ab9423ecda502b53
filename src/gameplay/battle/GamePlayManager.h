// The current battle, which lives as long as the scene "GamePlay". It builds the battle in a fixed order, holds its
// state and its records, serves the back key, and ends it. Actors reach it through GetInstance(), which is null in the
// menus, and change its records directly.
#pragma once

#include <memory>
#include <vector>

#include "core/Singleton.h"
#include "data/config/GunPassiveSkillInfo.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "gameplay/battle/CollectionInfo.h"
#include "gameplay/battle/KillBossInfo.h"
#include "gameplay/battle/ValueCheckAchievementStatisticInGame.h"
#include "gameplay/field/IGamePlayCallbackReceiver.h"
#include "gameplay/waves/WaveManagerInfo.h"
#include "gameplay/world/MeteorManagerInfo.h"

class CountdownToResumeController;
class EnemyContainer;
class TutorialGamePlayManager;
struct GamePlayMode_EndlessMode_Info;
struct GamePlayMode_StoryMode_Info;
struct GamePlayModeInfo;

// A band of the field, with the score multiplier `heso` of a kill inside it.
struct StyleKillingMonster {
    float heso = 1;
    float yMin = 0;
    float yMax = 0;
};

class GamePlayManager : public Component, private Singleton<GamePlayManager> {
    COMPONENT(GamePlayManager, Component)

public:
    enum class State { none, play, pause, end };
    enum class StatusEndGame { none, win, lose, draw };

    static GamePlayManager* GetInstance() { return Instance(); }

    GamePlayModeInfo& currentGamePlayInfo() const;
    int GetCurrentHpLvOfEnemy() const;
    int GetCurrentAtkLvOfEnemy() const;

    // Ends the battle after `delay` game seconds. A loss is final at once, a story win when its delay is over; an
    // endless battle goes on after a win.
    void SetUpEndGame(StatusEndGame status, float delay);
    // From an accepted end until an endless battle goes on. Unlike `state`, a pause does not change it.
    bool HasEnded() const { return hasEnded; }
    // The result is being paid or shown.
    bool IsSettled() const { return isSettled; }
    void ContinueToPlayGame();

    // Works out the pets' experience and the gold bonus.
    void SetDataInEndGame();
    // Pays the battle's gold into the wallet.
    void AddDataInEndGame();
    void DoubleCurrentScore();

    // The ship calls this when its intro ends.
    void SetUpStyleKillingMonster();
    const std::vector<StyleKillingMonster>& GetStyleKillingMonster() const { return styleKillingMonster; }
    ValueCheckAchievementStatisticInGame& GetValueCheckAchievementStatisticInGame() {
        return valueCheckAchievementStatisticInGame;
    }

    void OnWake() override;
    void OnStart() override;

    std::shared_ptr<GamePlayMode_EndlessMode_Info> endlessModeInfo;
    std::shared_ptr<GamePlayMode_StoryMode_Info> storyModeInfo;
    WaveManagerInfo waveManagerInfo;  // Made at start, like the next.
    std::shared_ptr<EnemyContainer> enemyContainer;
    CollectionInfo collectionInfo;
    Handle<TutorialGamePlayManager> tutorialGamePlayManager;
    MeteorManagerInfo meteorManagerInfo;
    KillBossInfo killBossInfo;
    Handle<CountdownToResumeController> countdownController;
    std::vector<GunPassiveSkillInfo> poolGunPassiveSkillInfos;

    State state = State::none;
    StatusEndGame currentStatusEndGame = StatusEndGame::none;
    bool pressBtnBack = false;  // The pause overlay has yet to answer the last press.

    CallbackReceiverList callbackReceivers;
    Event<> onDoubleScoreBegin;
    Event<> onDoubleScoreEnd;

private:
    friend class Singleton<GamePlayManager>;

    void OnUpdate() override { AndroidOnBackClicked(); }
    void AndroidOnBackClicked();
    void OnInterrupted();

    void ChooseStoryMode();
    void CalculateTotalTeamPower();
    void PrefillPools();
    void CountBossLevel();
    void ShowBossRating();

    Routine DoActionStartGame();
    Routine DoActionEndGameForStoryMode(StatusEndGame status, float delay);
    Routine DoActionEndGame(StatusEndGame status, float delay);
    Routine Settle();

    std::vector<StyleKillingMonster> styleKillingMonster;
    ValueCheckAchievementStatisticInGame valueCheckAchievementStatisticInGame;
    RoutineHandle actionEndGame;
    float totalTeamPower = 0;
    bool hasEnded = false;
    bool isSettled = false;
};
