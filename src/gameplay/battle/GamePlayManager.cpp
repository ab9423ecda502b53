// Setting a battle up and running it. Its end is in GamePlayEnd.cpp.
#include "gameplay/battle/GamePlayManager.h"

#include "combat/bullets/BulletInfo.h"
#include "combat/enemies/EnemyContainer.h"
#include "combat/guns/GunControler.h"
#include "combat/ship/PcPlayerControler.h"
#include "combat/ship/PcPlayerManager.h"
#include "core/Constant.h"
#include "core/GamePlaySetting.h"
#include "core/application/ApplicationManager.h"
#include "core/audio/AudioManager.h"
#include "core/scenes/SceneLoader.h"
#include "data/DataManager.h"
#include "data/config/GamePlayModeInfo.h"
#include "data/config/Zorv_GameInfomation.h"
#include "data/records/Zorv_AchievementData.h"
#include "data/records/Zorv_GameStatisticData.h"
#include "data/records/Zorv_PetData.h"
#include "data/records/Zorv_ShipData.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/pool/Pool.h"
#include "engine/scene/Registration.h"
#include "gameplay/battle/ScreenManager.h"
#include "gameplay/consumables/ConsumableItemManager.h"
#include "gameplay/field/StaticObj.h"
#include "gameplay/items/ItemManager.h"
#include "gameplay/overlays/BossResultManager.h"
#include "gameplay/overlays/CountdownToResumeController.h"
#include "gameplay/overlays/PauseManager.h"
#include "gameplay/tutorial/TutorialController.h"
#include "gameplay/tutorial/TutorialGamePlayManager.h"
#include "gameplay/waves/WaveManager.h"
#include "gameplay/world/BackgroundManager.h"

REGISTER_COMPONENT(GamePlayManager,
                   FIELDS(endlessModeInfo, storyModeInfo, collectionInfo, tutorialGamePlayManager, meteorManagerInfo,
                          killBossInfo, countdownController, poolGunPassiveSkillInfos));

namespace {

// Enough for the first volleys.
constexpr int kPrefilledBullets = 45;
constexpr int kPrefilledShotEffects = 60;
constexpr int kPrefilledHitEffects = 30;

// Has no null check, so call it only once PcPlayerManager has installed a ship.
PcPlayerControler& Ship() { return *PcPlayerManager::CurrentShip(); }

void Prefill(const char* pool, Template source, int count) {
    if (source) Pools::Get(pool).Prefill(source, count);
}

}  // namespace

// The info of the chosen mode must be set, since it is dereferenced unchecked.
GamePlayModeInfo& GamePlayManager::currentGamePlayInfo() const {
    if (GamePlaySetting::IsStoryMode()) return *storyModeInfo;
    return *endlessModeInfo;
}

// Looked up afresh for the wave now running, so the result can change during a battle.
int GamePlayManager::GetCurrentHpLvOfEnemy() const {
    return currentGamePlayInfo().GetHpLevelOfEnemy(WaveManager::Instance()->currentWaveIndex);
}

int GamePlayManager::GetCurrentAtkLvOfEnemy() const {
    return currentGamePlayInfo().GetAtkLevelOfEnemy(WaveManager::Instance()->currentWaveIndex);
}

void GamePlayManager::OnWake() {
    RegisterInstance();
    // Done on waking, because OnStart already reads the chosen map, for its music among other
    // things.
    ChooseStoryMode();

    const Zorv_IShipInfo& ship = *Profile().shipData().currentShipDetail()->myInfo();
    collectionInfo.timePlayGame = static_cast<float>(Time::Now());
    collectionInfo.shipGoldMultiplier = ship.goldMultiplier;
    // scoreBonus comes on top of the full score, so 0.2 gives 1.2, while goldMultiplier is the
    // whole factor.
    collectionInfo.shipScoreMultiplier = 1 + ship.scoreBonus;
    StaticObj::ReCalculateGamePlayRect();
}

// The tutorial goes before the league's map. When neither is found, storyModeInfo keeps what it
// had.
void GamePlayManager::ChooseStoryMode() {
    if (Profile().needShowGamePlayTutorial && tutorialGamePlayManager) {
        storyModeInfo = tutorialGamePlayManager->tutorialGamePlayModeInfo;
    } else if (const League* league = GameInfo().GetLeague(Profile().currentLeague)) {
        if (const auto& map = league->GetMapInfo(Profile().gamePlayType)) storyModeInfo = map;
    }
}

// Each step relies on those before it.
void GamePlayManager::OnStart() {
    state = State::play;
    waveManagerInfo = {};
    enemyContainer = std::make_shared<EnemyContainer>();
    enemyContainer->InitData();
    // Starts an empty list, whose entries Settle later shows one by one.
    Profile().achievementData().listAchievementCompletedInGamePlay.emplace();
    ConsumableItemManager::Instance()->Init();
    PcPlayerManager::GetInstance()->Install();
    CalculateTotalTeamPower();
    WaveManager::Instance()->Install();
    BackgroundManager::Instance()->Install();
    ItemManager::Instance()->colliderNeedToCheck = Ship().PickUpRectangles();
    // Possible only after the team's Install, since the templates come from the ship's main gun.
    if (GamePlaySetting::IsStoryMode()) PrefillPools();

    AudioManager::PlayMusic(currentGamePlayInfo().GetPlayback());
    AudioManager::RestartMusic();
    ApplicationManager::onBattleInterrupted.Add({this, &GamePlayManager::OnInterrupted});
    StartRoutine(DoActionStartGame());
}

// The ship's level counts ten times, and each pet level adds 10 to a base of 100. Ship 5 with pets
// 3 and 2 gives 50 + 500 * (0.2 + 0.1) = 200. An absent member counts as level 0.
void GamePlayManager::CalculateTotalTeamPower() {
    const PcPlayerManager& team = *PcPlayerManager::GetInstance();
    const auto levelOf = [](const auto& member) { return member ? static_cast<float>(member->bulletLevel) : 0; };
    const float petLevels = levelOf(team.mainPetLeftDetail) + levelOf(team.mainPetRightDetail);
    totalTeamPower = levelOf(team.mainShipDetail) * 10 + 500 * (0.2f + 0.02f * petLevels);
    Log::Info("totalTeamPower={}", totalTeamPower);
}

void GamePlayManager::PrefillPools() {
    const GunControler& gun = *Ship().guns().mainGun;
    const Template bullet = gun.CurrentBulletPrefab();
    Prefill(Constant::poolNameBullets, bullet, kPrefilledBullets);
    Prefill(Constant::poolNameEffects, gun.effShot(), kPrefilledShotEffects);
    // The hit effect belongs to the bullet, which must therefore exist and carry a BulletInfo.
    Prefill(Constant::poolNameEffects, bullet.Get<BulletInfo>()->effectHit, kPrefilledHitEffects);
}

// OnStart returns while this waits for the loading to finish; only then does the intro start and
// the game count as played.
Routine GamePlayManager::DoActionStartGame() {
    while (SceneLoader::isLoading) co_await NextFrame();

    Ship().SetUpIntro();
    // Hides the HUD until ShowAfterTutorialFinish is called.
    ScreenManager::GetInstance()->ShowWhenTutorial();
    TutorialController::singleton().Show();

    DataManager& profile = Profile();
    ++profile.gameStatisticData().totalTimePlayGame;
    profile.achievementData().AddValueToAchivement(Zorv_IAchievementInfo::Type::TimePlayGame, 1);
    const std::string league = std::to_string(static_cast<int>(profile.currentLeague));
    ApplicationManager::LogEvent("vx_league_game_start", {{"league_id", league}});
    BackgroundManager::Instance()->LerpSpeedTo(waveManagerInfo.scrollingSpeed());
}

// pressBtnBack goes up only for a resume, and while it is up further presses are ignored, so that
// the overlay is not asked to resume twice. In the states `none` and `end` the key does nothing.
void GamePlayManager::AndroidOnBackClicked() {
    if (!Input::BackDown() || pressBtnBack) return;
    if (SceneLoader::isLoading || TutorialGamePlayManager::isShowingGamePlayTutorial) return;

    if (state == State::pause) {
        pressBtnBack = true;
        PauseManager::ResumeToPlay();
    } else if (state == State::play) {
        PauseManager::DoShow();
    }
}

void GamePlayManager::OnInterrupted() {
    if (BossResultManager::isShowing() || TutorialGamePlayManager::isShowingGamePlayTutorial) return;
    if (PcPlayerManager::CurrentShip()) PauseManager::DoShow();
}

// Splits the field above the gun into bands that get thinner towards it; the nearer the kill, the
// higher the multiplier. With the gun at -4 and the top at 4, depth is 8: x1 covers 0 to 4, x2 -2
// to 0, x5 -3 to -2, x10 -3.5 to -3, and x20 everything from the field's bottom to -3.5. The bands
// stay where the gun stood at this call and do not follow the ship.
void GamePlayManager::SetUpStyleKillingMonster() {
    const float gun = Ship().guns().mainGun->Position().y;
    const float depth = std::abs(StaticObj::FieldTop() - gun);
    styleKillingMonster = {
        {1, gun + depth / 2, gun + depth},
        {2, gun + depth / 4, gun + depth / 2},
        {5, gun + depth / 8, gun + depth / 4},
        {10, gun + depth / 16, gun + depth / 8},
        {20, StaticObj::FieldBottom(), gun + depth / 16},
    };
}

// Doubles only what has been earned so far: 300 for kills and 200 for travel turn a total of 500
// into 1000. Later gains are not touched.
void GamePlayManager::DoubleCurrentScore() {
    collectionInfo.travelScore *= 2;
    collectionInfo.killingScore *= 2;
}
