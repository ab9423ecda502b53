// How the battle manager ends a battle, and carries an endless one on after a boss.
#include "combat/ship/PcPlayerControler.h"
#include "combat/ship/PcPlayerManager.h"
#include "core/GamePlaySetting.h"
#include "data/Arithmetic.h"
#include "data/DataManager.h"
#include "data/records/Zorv_AchievementData.h"
#include "data/records/Zorv_ConsumableItemData.h"
#include "data/records/Zorv_GameStatisticData.h"
#include "data/records/Zorv_PetData.h"
#include "gameplay/battle/GamePlayManager.h"
#include "gameplay/battle/ScreenManager.h"
#include "gameplay/battle/Settlement.h"
#include "gameplay/consumables/ConsumableItemManager.h"
#include "gameplay/field/StaticObj.h"
#include "gameplay/overlays/BossResultManager.h"
#include "gameplay/overlays/BossWarningManager.h"
#include "gameplay/tutorial/TutorialController.h"
#include "gameplay/waves/WaveManager.h"
#include "meta/achievements/AchievementDetailsManager.h"

namespace {

// Member pointers pick the counters, so that a single loop can serve every tier.
struct BossLevelTier {
    int level;
    std::int64_t Zorv_GameStatisticData::*total;
    Zorv_IAchievementInfo::Type achievement;
    int ValueCheckAchievementStatisticInGame::*inThisBattle;
};

// Only the first that is reached counts.
constexpr BossLevelTier kBossLevelTiers[] = {
    {300, &Zorv_GameStatisticData::totalTimeKillBossLvMoreThan300, Zorv_IAchievementInfo::Type::KillBossLvMoreThan300,
     &ValueCheckAchievementStatisticInGame::countTimeKillBossLvMoreThan300},
    {200, &Zorv_GameStatisticData::totalTimeKillBossLvMoreThan200, Zorv_IAchievementInfo::Type::KillBossLvMoreThan200,
     &ValueCheckAchievementStatisticInGame::countTimeKillBossLvMoreThan200},
    {100, &Zorv_GameStatisticData::totalTimeKillBossLvMoreThan100, Zorv_IAchievementInfo::Type::KillBossLvMoreThan100,
     &ValueCheckAchievementStatisticInGame::countTimeKillBossLvMoreThan100},
};

void SetShipImmortal(bool value) {
    if (PcPlayerControler* ship = PcPlayerManager::CurrentShip()) ship->hits().isImmortal = value;
}

std::string ScoreText(float score) { return StaticObj::convertMoneyToLocalLocale(std::trunc(score)); }

// A fraction of 0.25 puts "(+25%)" after the score.
std::string BonusText(float score, float fraction) {
    return fmt::format("{}(+{}%)", ScoreText(score), ClampToInt(fraction * 100));
}

}  // namespace

void GamePlayManager::SetUpEndGame(StatusEndGame status, float delay) {
    // A loss, or a settlement under way, makes the end final and drops later calls. A win still
    // waiting out its delay does not, so a loss can replace it.
    if (currentStatusEndGame == StatusEndGame::lose || isSettled) return;

    state = State::end;
    hasEnded = true;
    WaveManager::Instance()->Pause();
    // ContinueToPlayGame takes this back when an endless battle goes on.
    SetShipImmortal(true);
    // Given up before the first drag, it would cover the results.
    TutorialController::singleton().Hide();

    // Stops the routine of an earlier win first; otherwise it would wake after its delay and
    // resume a battle that is now lost.
    actionEndGame.Stop();
    actionEndGame = StartRoutine(GamePlaySetting::IsStoryMode() ? DoActionEndGameForStoryMode(status, delay)
                                                                : DoActionEndGame(status, delay));
    CountBossLevel();
}

void GamePlayManager::CountBossLevel() {
    const int level = GetCurrentHpLvOfEnemy();
    for (const BossLevelTier& tier : kBossLevelTiers) {
        // The table runs from high to low, so a level of 250 fails 300, counts for 200 and returns
        // before 100. A level below 100 counts nowhere.
        if (level < tier.level) continue;
        ++(Profile().gameStatisticData().*tier.total);
        Profile().achievementData().AddValueToAchivement(tier.achievement, 1);
        ++(valueCheckAchievementStatisticInGame.*tier.inThisBattle);
        return;
    }
}

Routine GamePlayManager::DoActionEndGameForStoryMode(StatusEndGame status, float delay) {
    currentStatusEndGame = status;
    co_await Seconds(delay);
    Log::Info(">>>> EndGame Story Mode");
    co_await Settle();
}

Routine GamePlayManager::DoActionEndGame(StatusEndGame status, float delay) {
    if (status == StatusEndGame::lose) {
        Log::Info(">>> CallSubmitScore");
        // At once, so that a boss that falls during the delay cannot carry the battle on without a ship.
        currentStatusEndGame = status;
        co_await Seconds(delay);
        // The rating of a boss just beaten may still be up, because this loss stopped the routine
        // that showed it.
        if (BossResultManager::isShowing()) BossResultManager::Controller().SetActive(false);
        co_await Settle();
    } else if (status == StatusEndGame::win) {
        // Taken before the wait, so that the delay does not count towards the fight's time.
        killBossInfo.EndFight();
        co_await Seconds(delay);
        currentStatusEndGame = status;
        ShowBossRating();
        // For a win this only hides the HUD, which ContinueToPlayGame shows again.
        ScreenManager::GetInstance()->EndGame(status);
        co_await Seconds(BossResultManager::kShowingSeconds);
        ContinueToPlayGame();
    }
}

// Reads what EndFight has left in killBossInfo, so it must run after it. Rating() throws if `rate`
// is not an index into the table.
void GamePlayManager::ShowBossRating() {
    const KillBossInfo& fight = killBossInfo;
    BossResultManager::DoShowRating(fight.rate, ClampToInt(fight.totalScoreKillBoss),
                                    fmt::format("{}s ({})", ClampToInt(fight.timeKillBoss), fight.Rating().rateName),
                                    ScoreText(fight.scoreKillBoss),
                                    BonusText(fight.scoreRatingBonus, fight.Rating().scorePercentBonus),
                                    BonusText(fight.scoreOtherBonus, fight.percentScoreOtherBonus));
}

// Undoes SetUpEndGame: the ship loses its immortality, the HUD returns and the waves run on. A
// lost battle stays ended, whoever calls.
void GamePlayManager::ContinueToPlayGame() {
    if (currentStatusEndGame == StatusEndGame::lose) return;
    hasEnded = false;
    state = State::play;
    currentStatusEndGame = StatusEndGame::none;
    SetShipImmortal(false);
    ScreenManager::GetInstance()->HideResultInfo();
    WaveManager::Instance()->Resume();
}

Routine GamePlayManager::Settle() {
    // Raised before the first wait, so that no second end can start while the achievements are
    // shown.
    isSettled = true;
    // The guns would go on behind the results. The pause also holds the one that takes over when a pick-up runs out.
    PcPlayerManager::GetInstance()->StopShotAll();
    PcPlayerManager::GetInstance()->PauseShotAll();
    BossWarningManager::Controller().SetActive(false);
    // The bonus has to be in collectionInfo.mineral before AddDataInEndGame pays that number out.
    SetDataInEndGame();
    AddDataInEndGame();
    co_await EndOfFrame();

    auto& completed = Profile().achievementData().listAchievementCompletedInGamePlay;
    // An entry is erased only after its display is over, and the list is checked anew each time,
    // so achievements added meanwhile are shown too.
    while (completed && !completed->empty()) {
        co_await AchievementDetailsManager::DoShow(completed->front());
        completed->erase(completed->begin());
    }
    ScreenManager::GetInstance()->EndGame(StatusEndGame::lose);
}

// Each equipped pet gets the full amount, not a share: 100 basicExp with a doubler makes 200 for
// the left and 200 for the right.
void GamePlayManager::SetDataInEndGame() {
    const Zorv_PetData& pets = Profile().petData();
    collectionInfo.exp = collectionInfo.basicExp;
    const auto& doubler = ConsumableItemManager::Instance()->x2ExpToPet;
    // No doubler is spent when there is no pet, or when both are fully grown.
    if (doubler && doubler->quantity > 0 && WantsDoubleExperience(pets)) {
        --doubler->quantity;
        collectionInfo.exp *= 2;
    }
    if (pets.currentPetOnLeftDetail) collectionInfo.leftDroneTotalExp = collectionInfo.exp;
    if (pets.currentPetOnRightDetail) collectionInfo.rightDroneTotalExp = collectionInfo.exp;
    // Adds the bonus in place, so this may run only once per battle: 200 gold at 0.5 becomes 300,
    // and a second pass would make it 450.
    collectionInfo.mineral = GoldWithBonus(collectionInfo.mineral, collectionInfo.percentGoldBonus);
}

void GamePlayManager::AddDataInEndGame() { Profile().mineral = ClampedSum(Profile().mineral, collectionInfo.mineral); }
