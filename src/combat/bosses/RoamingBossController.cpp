#include "combat/bosses/RoamingBossController.h"

#include "combat/enemies/EnemyRules.h"
#include "combat/guns/GunControler.h"
#include "core/helpers/Animator_Extension.h"
#include "engine/animation/Animator.h"
#include "engine/routines/NextEvent.h"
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

void RoamingBossController::SetUpIntro() { StartRoutine(Fight()); }

Routine RoamingBossController::Fight() {
    const float targetZ = rdRangeMoveY.Draw();
    animator->SetBool("Walking", true);
    co_await Tween::MoveZ(Object(), targetZ, std::abs(Position().z - targetZ) / introSpeed).With(Ease::OutQuad);
    canBeDamaged = true;
    // Dying stops this routine.
    while (true) {
        animator->SetBool("Walking", true);
        co_await MoveToRandomPoint(rdRangeMoveX, rdRangeMoveY, speed);
        BeginAttack();
        co_await NextEvent(AnimShotFinished);
    }
}

void RoamingBossController::BeginAttack() { animator->SetTrigger("Shot"); }

void RoamingBossController::ResetData() {
    BossController::ResetData();
    if (gunOnMiddleControler) gunOnMiddleControler->Reset();
}
