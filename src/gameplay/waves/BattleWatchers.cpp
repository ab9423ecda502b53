/*
 * Polls the running battle's totals frame by frame in two independent routines. One consumes the
 * shared list of rivals from its back as the score passes them, and keeps the overlay on the next
 * one. The other waits for a mineral count, then adds one to the profile's statistics, to its
 * achievement and to the battle's own counter.
 */
#include "gameplay/waves/BattleWatchers.h"

#include "combat/ship/PcPlayerManager.h"
#include "data/DataManager.h"
#include "data/TempDataManager.h"
#include "data/records/Zorv_AchievementData.h"
#include "data/records/Zorv_GameStatisticData.h"
#include "gameplay/battle/GamePlayManager.h"
#include "gameplay/overlays/PassUserManager.h"

namespace {

constexpr int kMineralForAchievement = 3000;
constexpr float kSecondsOnEachRival = 1;

// The next one to pass is the last, and scores rise towards the front.
std::vector<WSLeaderboardItem>& Rivals() { return TempDataManager::Instance()->listPlayerNeedToPass; }

RoutineHandle ShowNextRival(bool isHigherScore) {
    const WSLeaderboardItem& rival = Rivals().back();
    return PassUserManager::DoShow(rival.fullName, std::to_string(rival.score), rival.avatarUrl, isHigherScore);
}

}  // namespace

Routine CheckPassOtherPlayer() {
    const Handle<GamePlayManager> battle = GamePlayManager::GetInstance();
    if (!Rivals().empty()) ShowNextRival(Profile().highScore < Rivals().back().score);
    co_await NextFrame();
    // Tested again after every wait, since the battle may settle or the ship go in the meantime;
    // back() also needs a list that is not empty.
    while (battle && !battle->IsSettled() && PcPlayerManager::CurrentShip() && !Rivals().empty()) {
        const auto total = battle->collectionInfo.TotalScore();
        if (total > Rivals().back().score) {
            // With 900, 500 and 300 left and a total of 600, 300 goes and 500 is shown for a
            // second; the next round drops 500 and shows 900.
            Rivals().pop_back();
            if (Rivals().empty()) break;
            // Of several passed at once, only the best is shown.
            while (Rivals().size() >= 2 && total > Rivals().end()[-2].score) Rivals().pop_back();
            co_await ShowNextRival(false);
            co_await Seconds(kSecondsOnEachRival);
        }
        co_await NextFrame();
    }
    PassUserManager::DoHide();
}

Routine CheckAchievement3000Mineral() {
    const Handle<GamePlayManager> battle = GamePlayManager::GetInstance();
    while (battle->collectionInfo.mineral < kMineralForAchievement) co_await NextFrame();
    DataManager& profile = Profile();
    ++profile.gameStatisticData().totalTimeGet3000MineralInGame;
    profile.achievementData().AddValueToAchivement(Zorv_IAchievementInfo::Type::Get3000MineralInGame, 1);
    ++battle->GetValueCheckAchievementStatisticInGame().countTimeGet3000MineralInGame;
}
