/*
 * Moves a survivor along behind the one it follows, and turns it into a ragdoll when it dies. Run
 * starts the Follow loop; Die and DieWithPC both end in Fall, which replaces that loop with one
 * for the shadow. The isDead flag lets only the first death take effect. After Die the body is
 * destroyed two seconds later, while DieWithPC schedules no removal.
 */
#include "gameplay/survivors/Survivor.h"

#include "combat/ship/Ragdoll.h"
#include "core/audio/AudioManager.h"
#include "core/catalogues/DataAudioList.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Registration.h"
#include "gameplay/effects/EffectManager.h"
#include "gameplay/field/SmoothDamp.h"
#include "gameplay/survivors/SurvivorGroup.h"
#include "gameplay/survivors/weapons/SurvivorAttack.h"

REGISTER_COMPONENT(Survivor,
                   FIELDS(effectDie, smoothTimeToFollowPlayer, animator, survivalAttack, dragdoll, dieForceMin,
                          dieForceMax, dieWithPCForceMin, dieWithPCForceMax, hitShape, transformShadow));

namespace {
constexpr float kSpacing = 1;  // Behind the one in front.
constexpr float kDeathEffectHeight = 2;
constexpr float kFallenTime = 2;
}  // namespace

void Survivor::Run() {
    // Ends an earlier Follow, so that two loops do not move the same survivor.
    StopRoutines();
    StartRoutine(Follow());
}

Routine Survivor::Follow() {
    animator->SetBool("run_b", Random::Value() > 0.5f);
    Vec3 velocity{0};
    while (group && transformToFollow) {
        // Nothing moves while time stands still.
        if (const float step = Time::Delta(); step > 0) {
            const Vec3 target = transformToFollow->Position() - kForward * kSpacing;
            Vec3 position = Position();
            for (int axis = 0; axis < 3; ++axis) {
                // The smoothing time is multiplied by the step, so the field counts in frames: 5
                // at a step of 0.02 seconds gives 0.1 seconds. The velocity is kept per axis
                // between frames.
                position[axis] =
                    SmoothDamp(position[axis], target[axis], velocity[axis], smoothTimeToFollowPlayer * step, step);
            }
            SetPosition(position);
        }
        co_await NextFrame();
    }
}

void Survivor::Die() {
    if (isDead) return;
    Fall(dieForceMin, dieForceMax);
    AudioManager::PlaySound(BattleSounds().playerDie);
    CallAfter(kFallenTime, {this, [this] { Object().Destroy(); }});
}

void Survivor::DieWithPC() {
    if (!isDead) Fall(dieWithPCForceMin, dieWithPCForceMax);
}

void Survivor::Fall(Vec3 forceMin, Vec3 forceMax) {
    isDead = true;
    if (EffectManager* effects = EffectManager::GetInstance()) {
        effects->CreateEffect(effectDie, Position() + kUp * kDeathEffectHeight);
    }
    if (group) group->OnDestroyedDrone(*this);

    // Following and animation stop before the launch, or they would work against the ragdoll's
    // motion. The shadow routine must start after StopRoutines, which would end it too.
    StopRoutines();
    survivalAttack->SetActive(false);
    hitShape->SetActive(false);
    animator->SetEnabled(false);
    dragdoll->Launch(forceMin, forceMax);
    StartRoutine(KeepShadowUnderBody());
}

Routine Survivor::KeepShadowUnderBody() {
    // Has no end of its own; it runs until the routines are stopped or the object is destroyed.
    while (true) {
        dragdoll->PlaceShadow(*transformShadow);
        co_await NextFrame();
    }
}
