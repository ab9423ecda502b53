/*
 * Runs the base class's death first, then records the kill in two places: the player's profile,
 * which counts it with or without a battle, and the current battle's totals, which are skipped
 * when there is none.
 */
#include "combat/bosses/IMiniBossController.h"

#include "data/DataManager.h"
#include "data/records/Zorv_AchievementData.h"
#include "data/records/Zorv_GameStatisticData.h"
#include "engine/scene/Registration.h"
#include "gameplay/battle/GamePlayManager.h"

REGISTER_COMPONENT(IMiniBossController);

void IMiniBossController::SetUpDie(bool moveEffectDie) {
    EnemyControler::SetUpDie(moveEffectDie);
    ++Profile().gameStatisticData().totalTimeKillSuperArmorMonster;
    Profile().achievementData().AddValueToAchivement(Zorv_IAchievementInfo::Type::KillSuperArmorMonster, 1);
    if (GamePlayManager* battle = GamePlayManager::GetInstance()) {
        ++battle->collectionInfo.totalEnemiesKilled;
        ++battle->GetValueCheckAchievementStatisticInGame().countSuperArmorMonsterKilled;
    }
}
