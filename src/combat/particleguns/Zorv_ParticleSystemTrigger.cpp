/*
 * At each fixed step this copies the emitter's live particles in world space, finds or takes a box
 * for each by seed, and lets the box test what it touches. A flag that flips at each step marks
 * the boxes just seen; those left with the old value go back to the pool. A particle doomed by a
 * touch is only listed by its seed, and a routine ends it in the emitter at the end of the frame.
 */
#include "combat/particleguns/Zorv_ParticleSystemTrigger.h"

#include <algorithm>

#include "engine/scene/Registration.h"

REGISTER_COMPONENT(Zorv_ParticleSystemTrigger, FIELDS(particleSystem, collisionMask, numParticle));

void Zorv_ParticleSystemTrigger::Install() {
    if (std::exchange(isInstalled, true) || !particleSystem) return;
    hashParticleCollider.reserve(maxParticleAmount);
    poolParticleCollider.reserve(maxParticleAmount);
    arrayParticle.reserve(maxParticleAmount);
    // A deque that grows at its end does not move its elements, so the raw pointers in the pool
    // and the map stay valid.
    for (int i = 0; i < numParticle; ++i) poolParticleCollider.push_back(&proxies.emplace_back(*this));
}

void Zorv_ParticleSystemTrigger::OnEnable() { StartRoutine(EndDoomedParticles()); }

void Zorv_ParticleSystemTrigger::OnDisable() {
    StopRoutines();
    DestroyAllParticleColliders();
}

void Zorv_ParticleSystemTrigger::OnFixedStep() {
    if (!isInstalled || !particleSystem) return;
    flag = !flag;
    ReadParticles();
    for (const Particle& particle : arrayParticle) {
        Zorv_ParticleSystemCollider*& proxy = hashParticleCollider[particle.seed];
        if (!proxy) proxy = &CreateParticleCollider();
        proxy->CheckTrigger(particle, flag, arrayCollider);
        // OnDisable has then emptied the map, and going on would fill it again for a trigger that
        // is off.
        if (!IsRunning()) return;  // What was touched has switched the gun off.
    }
    ReleaseUnseenColliders();
}

// Into a copy, because what a particle touches may make the emitter emit.
void Zorv_ParticleSystemTrigger::ReadParticles() {
    arrayParticle.clear();
    for (const Particle& particle : particleSystem->Particles()) {
        if (arrayParticle.size() == maxParticleAmount) break;
        if (particle.remainingLifetime <= 0) continue;
        arrayParticle.emplace_back(particle).position = particleSystem->WorldPositionOf(particle);
    }
}

Zorv_ParticleSystemCollider& Zorv_ParticleSystemTrigger::CreateParticleCollider() {
    // With more live particles than spare boxes the set grows. A box from the pool still holds its
    // last particle's state and needs StartReset.
    if (poolParticleCollider.empty()) return proxies.emplace_back(*this);
    Zorv_ParticleSystemCollider& proxy = *poolParticleCollider.back();
    poolParticleCollider.pop_back();
    proxy.StartReset();
    return proxy;
}

void Zorv_ParticleSystemTrigger::DetroyOneParticleCollider(Zorv_ParticleSystemCollider& proxy) {
    poolParticleCollider.push_back(&proxy);
    hashParticleCollider.erase(proxy.particle.seed);
}

void Zorv_ParticleSystemTrigger::ReleaseUnseenColliders() {
    for (auto entry = hashParticleCollider.begin(); entry != hashParticleCollider.end();) {
        // The iterator moves on before the call, because the erase inside it invalidates the entry
        // it stood on.
        Zorv_ParticleSystemCollider& proxy = *(entry++)->second;
        if (proxy.flag != flag) DetroyOneParticleCollider(proxy);
    }
}

void Zorv_ParticleSystemTrigger::DestroyAllParticleColliders() {
    while (!hashParticleCollider.empty()) DetroyOneParticleCollider(*hashParticleCollider.begin()->second);
}

void Zorv_ParticleSystemTrigger::DestroyParticle(Zorv_ParticleSystemCollider& proxy) {
    proxy.waitForDestroy = true;
    listParticleToDestroy.push_back(proxy.particle.seed);
}

Routine Zorv_ParticleSystemTrigger::EndDoomedParticles() {
    while (particleSystem) {
        co_await EndOfFrame();
        // This has to change the emitter's own particles, as arrayParticle holds copies. With no
        // lifetime left, a particle is skipped by the next ReadParticles, and its box is then
        // released as unseen.
        for (Particle& particle : particleSystem->Particles()) {
            if (std::ranges::count(listParticleToDestroy, particle.seed) > 0) particle.remainingLifetime = 0;
        }
        listParticleToDestroy.clear();
    }
}
