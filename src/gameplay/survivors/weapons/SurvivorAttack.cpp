/*
 * Runs the firing loop that survivor weapons share: it waits for the due time, plays the animation
 * if there is one, then calls the derived weapon's Fire.
 */
#include "gameplay/survivors/weapons/SurvivorAttack.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/routines/NextEvent.h"
#include "engine/scene/Registration.h"
#include "gameplay/battle/GamePlayManager.h"

REGISTER_COMPONENT(WeaponAnimationEvent, ACTIONS(Release));
REGISTER_COMPONENT(SurvivorAttack, FIELDS(delayBetweenAttacks, attackDamageRatio, animator, animationEvent));

void SurvivorAttack::OnEnable() {
    // Enabling again must not leave two loops firing side by side.
    StopRoutines();
    StartRoutine(KeepFiring());
}

Routine SurvivorAttack::KeepFiring() {
    // The schedule keeps its period however long each animation takes.
    double shotTime = Time::Now() + Random::Range(0.0f, delayBetweenAttacks);
    while (true) {
        // Counts from the last due time, not from now. With a delay of 5 and a first roll of 2 at
        // time 0, shots fall due at 7, 12 and 17.
        shotTime += delayBetweenAttacks;
        co_await Until([&] { return Time::Now() >= shotTime; });
        // Nothing fires behind the results.
        if (const GamePlayManager* battle = GamePlayManager::GetInstance(); battle && battle->IsSettled()) co_return;
        if (animator) {
            // Set up before the trigger, so that the release cannot come before anything waits for
            // it.
            NextEvent released(animationEvent->Release);
            animator->SetTrigger("Fire");
            co_await released;
        }
        Fire();
    }
}
