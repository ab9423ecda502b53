/*
 * Drives the whole fight from one routine, started by SetUpIntro, that waits in turn on a tween
 * and on the animation. Derived bosses change the attack through BeginAttack and Shot without
 * touching the loop. An attack that never raised AnimShotFinished would leave the boss waiting for
 * good, so Validate demands an animation that makes both calls.
 */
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
    // Bullets become siblings of the boss, not its children, so its own movement does not carry
    // them along.
    gunOnMiddleControler->SetParentOfBullet(Object().Parent());
}

void RoamingBossController::SetUpIntro() { StartRoutine(Fight()); }

// Each wait ends inside the call that ends it, as a tween's completion or an animation's event would call an operation,
// so that every step of the fight keeps its moment in the frame.
Routine RoamingBossController::Fight() {
    // Made before the tween starts, so that even a walk of no length cannot end unheard.
    NextEvent<> walkedIn(OnCall::atOnce);
    const float targetZ = rdRangeMoveY.Draw();
    animator->SetBool("Walking", true);
    // A walk of 10 units at 2.5 lasts 4 seconds; easing out makes it start faster and end slower
    // than that.
    Tween::MoveZ(Object(), targetZ, std::abs(Position().z - targetZ) / introSpeed)
        .With(Ease::OutQuad)
        .Then(walkedIn.Listener());
    co_await walkedIn;
    canBeDamaged = true;
    // Dying stops this routine.
    while (true) {
        NextEvent<> arrived(OnCall::atOnce);
        animator->SetBool("Walking", true);
        MoveToRandomPoint(rdRangeMoveX, rdRangeMoveY, speed).Then(arrived.Listener());
        co_await arrived;
        BeginAttack();
        co_await NextEvent(AnimShotFinished, OnCall::atOnce);
    }
}

void RoamingBossController::BeginAttack() { animator->SetTrigger("Shot"); }

void RoamingBossController::ResetData() {
    BossController::ResetData();
    if (gunOnMiddleControler) gunOnMiddleControler->Reset();
}
