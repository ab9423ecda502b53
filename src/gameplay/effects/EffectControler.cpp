/*
 * Runs a pooled effect from spawn to despawn. The first set-up call fixes the state, and later
 * ones are ignored until OnDespawned resets it. Following is done in OnLateUpdate, moving is left
 * to the drift, and the ways to end meet in SelfDestruction.
 */
#include "gameplay/effects/EffectControler.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/pool/Pool.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(EffectControler, FIELDS(autoDestroy, selfDestructionTime), ACTIONS(SelfDestruction));

void EffectControler::OnSpawned() {
    // This timer is independent of the state, so it can end an effect that is still following or
    // drifting.
    if (autoDestroy) CallAfter(selfDestructionTime, {this, &EffectControler::SelfDestruction});
    if (auto* particles = Get<ParticleEmitter>(); particles && !particles->IsPlaying()) particles->Play();
}

void EffectControler::OnDespawned() {
    // The pool reuses the object, and a state left over would make the next set-up call return
    // without effect.
    state = State::none;
    objjectFollow = nullptr;
    drift.Stop();
}

void EffectControler::SetUpFollowObj(SceneObject& followed) {
    if (state != State::none) return;
    state = State::follow;
    objjectFollow = &followed;
}

void EffectControler::SetUpMove(float speed, Vec3 destination) {
    if (state != State::none) return;
    state = State::move;
    if (speed > 0) {
        drift.Install(speed);
        drift.Run(Object(), destination.z, {this, &EffectControler::SelfDestruction});
    } else {
        CallAfter(kStandTime, {this, &EffectControler::SelfDestruction});
    }
}

void EffectControler::OnLateUpdate() {
    if (state != State::follow) return;
    if (objjectFollow && objjectFollow->IsActive()) {
        SetPosition(objjectFollow->Position());
    } else {
        SelfDestruction();
    }
}

void EffectControler::SelfDestruction() { Despawn(Object()); }
