#include "combat/bosses/RoamingBossController.h"

#include "combat/enemies/EnemyRules.h"
#include "combat/guns/GunControler.h"
#include "core/helpers/Animator_Extension.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(RoamingBossController,
                   FIELDS(gunOnMiddleControler, additionalSpeed, rdRangeMoveX, rdRangeMoveY, baseIntroSpeed,
                          baseMoveSpeed, percentIncreaseMoveSpeedPerLevel),
                   ACTIONS(Shot, AnimShotFinished));

void RoamingBossController::Validate() const {
    BossController::Validate();
    if (!animator) throw std::invalid_argument("a boss needs its animator");
    Animator_Extension::RequireCalls(*animator, "Shot", {"Shot", "AnimShotFinished"});
}

void RoamingBossController::Install(int newHpLevel, int newAtkLevel) {
    BossController::Install(newHpLevel, newAtkLevel);
    speed = ScaledByLevel(baseMoveSpeed, percentIncreaseMoveSpeedPerLevel, atkLevel);
    introSpeed = ScaledByLevel(baseIntroSpeed, percentIncreaseMoveSpeedPerLevel, atkLevel);
    if (!gunOnMiddleControler) return;
    InstallGun(*gunOnMiddleControler, additionalSpeed);
    gunOnMiddleControler->SetParentOfBullet(Object().Parent());
}

void RoamingBossController::SetUpIntro() {
    const float targetZ = rdRangeMoveY.Draw();
    animator->SetBool("Walking", true);
    Tween::MoveZ(Object(), targetZ, std::abs(Position().z - targetZ) / introSpeed)
        .With(Ease::OutQuad)
        .Then({this, &RoamingBossController::BeginFight});
}

void RoamingBossController::BeginFight() {
    canBeDamaged = true;
    MoveToRandomPosition();
}

void RoamingBossController::MoveToRandomPosition() {
    if (state == State::die) return;
    animator->SetBool("Walking", true);
    MoveToRandomPoint(rdRangeMoveX, rdRangeMoveY, speed).Then({this, &RoamingBossController::BeginAttack});
}

void RoamingBossController::BeginAttack() { animator->SetTrigger("Shot"); }

void RoamingBossController::ResetData() {
    BossController::ResetData();
    if (gunOnMiddleControler) gunOnMiddleControler->Reset();
}
