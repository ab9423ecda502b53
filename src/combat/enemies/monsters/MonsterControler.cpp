/*
 * Takes a monster from install to death. Install sets its hit points, pace and size, and Run picks
 * a walk and starts the drift, which ends in DestroyEnemy at the end of the field. Hits go on to
 * EnemyControler unless they come from a speed-up aura, which flings the monster aside. Death
 * shows its effects and counts the kill before the base class takes over, and ResetData stops the
 * drift and brings back the shadow.
 */
#include "combat/enemies/monsters/MonsterControler.h"

#include <array>

#include "combat/enemies/EnemyRules.h"
#include "combat/enemies/monsters/BodyExplosion.h"
#include "combat/enemies/monsters/WalkingPace.h"
#include "core/Constant.h"
#include "core/analytics/FirebaseInit.h"
#include "core/audio/AudioManager.h"
#include "core/catalogues/DataAudioList.h"
#include "data/DataManager.h"
#include "data/config/GamePlayModeInfo.h"
#include "data/records/Zorv_AchievementData.h"
#include "data/records/Zorv_GameStatisticData.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/physics/Shape.h"
#include "engine/pool/Pool.h"
#include "engine/scene/Registration.h"
#include "gameplay/battle/GamePlayManager.h"
#include "gameplay/tutorial/TutorialGamePlayManager.h"
#include "gameplay/waves/WaveManager.h"

REGISTER_COMPONENT(MonsterControler, FIELDS(id, explosionTemplate, shadow, baseMoveSpeed,
                                            percentIncreaseMoveSpeedPerLevel, bodyExplosion));

namespace {

constexpr int kMoveTypeCount = 3;
constexpr std::array kHitTriggers{"Hit0", "Hit1", "Hit2"};

}  // namespace

std::string_view MonsterControler::PoolName() const { return Constant::poolNameMonster; }

void MonsterControler::OnWake() {
    EnemyControler::OnWake();
    // Kept apart from the current scale because Install multiplies it each time it runs; scaling
    // the current size instead would compound.
    authoredScale = Object().LocalScale();
}

void MonsterControler::Install(int newHpLevel, int newAtkLevel) {
    const GamePlayManager* battle = GamePlayManager::GetInstance();
    // With armour, or outside a battle, baseHp stays as it is. It is set ahead of the base Install
    // so that the mode's value is already in place there.
    if (battle && !hasArmor) baseHp = battle->currentGamePlayInfo().monsterHP;
    EnemyControler::Install(newHpLevel, newAtkLevel);
    InstallWalk(drift, ScaledByLevel(baseMoveSpeed, percentIncreaseMoveSpeedPerLevel, atkLevel));
    // A monsterScale equal to kUsualMonsterScale gives the template's own size, and one twice as
    // large doubles it.
    Object().SetLocalScale(authoredScale * WaveManager::monsterScale / WaveManager::kUsualMonsterScale);
}

const char* MonsterControler::WhyNotWritten(std::string_view field) const {
    if (field == "baseHp" && !hasArmor)
        return "an unarmoured monster's hit points are its mode's monsterHP; with hasArmor: true it keeps its own";
    return EnemyControler::WhyNotWritten(field);
}

void MonsterControler::Run() {
    SetActive(true);
    animator->SetInt("MoveType", Random::Range(0, kMoveTypeCount));
    SetUpMove();
}

void MonsterControler::SetUpMove() {
    // Only a monster in state `none` sets off, so a second call while it walks starts neither
    // another drift nor another damage routine.
    if (state != State::none) return;
    state = State::move;
    CatchUpWithSpeedUp(drift);
    // The bottom wall ends it first, unless it is too small to touch that.
    drift.Run(Object(), WaveManagerInfo::Current().posYEndOfWave, {this, &MonsterControler::DestroyEnemy});
    StartRoutine(CheckForCanBeDamaged());
}

void MonsterControler::SetUpHit(Shape& other) {
    if (other.HasTag(Constant::tagSpeedUpAura)) {
        // The drift is stopped first, or it would go on carrying the monster down the field during
        // the throw. This branch returns early, so such a hit reaches neither the base class's
        // handling nor the tutorial's kill count below.
        drift.Stop();
        if (shadow) shadow->SetActive(false);
        return KnockAside(other);
    }
    EnemyControler::SetUpHit(other);
    // Checked after the base class has dealt with the hit, so currentHp is what the hit left. The
    // tutorial flag is taken to mean that a battle exists.
    if (TutorialGamePlayManager::isShowingGamePlayTutorial && currentHp < 1) {
        GamePlayManager::GetInstance()->tutorialGamePlayManager->AddKillZombieProgress();
    }
}

Routine MonsterControler::DoActionHit(float time) {
    // Relies on Range leaving out its upper bound: with three triggers the index is 0, 1 or 2, and
    // `at` would throw on 3.
    animator->SetTrigger(kHitTriggers.at(Random::Range(0, static_cast<int>(kHitTriggers.size()))));
    return EnemyControler::DoActionHit(time);
}

void MonsterControler::SetUpDie(bool moveEffectDie) {
    Explode(explosionTemplate, speed());
    ThrowBodyPieces();
    CountInProfile();
    // The explosion, the body pieces and the profile counts do not depend on a battle; the sound
    // and the battle's counts do.
    if (GamePlayManager* battle = GamePlayManager::GetInstance()) {
        AudioManager::PlaySound(id == IDMonster::treasure ? BattleSounds().treasureBoxDie : BattleSounds().monsterDie);
        CountInBattle(*battle);
    }
    EnemyControler::SetUpDie(moveEffectDie);
}

void MonsterControler::ThrowBodyPieces() const {
    if (!bodyExplosion || !FirebaseInit::GetBool(FirebaseRemoteConfigKey::kShowBodyExplosion)) return;
    // The template has to carry a BodyExplosion, since Require is what fetches it here.
    Pools::Get(Constant::poolNameEffects).Spawn(bodyExplosion, Position()).Require<BodyExplosion>().Explode();
}

void MonsterControler::CountInProfile() const {
    using Achievement = Zorv_IAchievementInfo::Type;
    // Each of these kills is entered twice, in the statistics and as progress of an achievement.
    // Other monsters leave the profile alone at this point.
    if (id == IDMonster::treasure) {
        ++Profile().gameStatisticData().totalTimeKillTreasureMonster;
        Profile().achievementData().AddValueToAchivement(Achievement::KillTreasureMonster, 1);
    } else if (id == IDMonster::monsterSpecial) {
        ++Profile().gameStatisticData().totalTimeKillBombMonster;
        Profile().achievementData().AddValueToAchivement(Achievement::KillBombMonster, 1);
    }
}

void MonsterControler::CountInBattle(GamePlayManager& battle) const {
    ValueCheckAchievementStatisticInGame& counts = battle.GetValueCheckAchievementStatisticInGame();
    if (id == IDMonster::treasure) ++counts.countTreasureMonsterKilled;
    if (id == IDMonster::monsterSpecial) ++counts.countBombMonsterKilled;
    // These two count every monster, the special ones included: one treasure monster adds 1 to
    // countTreasureMonsterKilled, 1 to killMonster and 1 to totalEnemiesKilled.
    ++battle.collectionInfo.missionStatistic.killMonster;
    ++battle.collectionInfo.totalEnemiesKilled;
}

void MonsterControler::ResetAnimator() {
    // Switching the body off and on again is what restarts the animation. It also leaves the body
    // active if it was off before.
    body->SetActive(false);
    body->SetActive(true);
}

void MonsterControler::ResetData() {
    EnemyControler::ResetData();
    drift.Stop();
    // Undoes the hiding in SetUpHit, so a monster that was flung aside has its shadow in its next
    // life.
    if (shadow) shadow->SetActive(true);
}
