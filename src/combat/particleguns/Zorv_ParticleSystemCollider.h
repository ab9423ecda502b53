// The trigger box of one live particle, with a damage carrier of its own. Its Zorv_ParticleSystemTrigger moves it at
// each fixed step, and it tells every character or bullet that it newly touches. Only x and y count: the box has no
// limit in depth.
#pragma once

#include <vector>

#include "combat/particleguns/Zorv_IBulletInfo.h"
#include "engine/particles/ParticleEmitter.h"

class Zorv_ParticleSystemTrigger;

class Zorv_ParticleSystemCollider {
public:
    static constexpr std::size_t kMaxTouches = 20;

    explicit Zorv_ParticleSystemCollider(Zorv_ParticleSystemTrigger& trigger);

    // Makes it ready for another particle.
    void StartReset();
    // The particle's position is in the world. `arrayCollider` is scratch space.
    void CheckTrigger(const Particle& targetParticle, bool newFlag, std::vector<Handle<Shape>>& arrayCollider);
    void DestroyParticle();

    Particle particle{};
    Zorv_IBulletInfo bulletInfo;
    bool flag = false;  // Equals the trigger's while the particle is being seen.
    bool waitForDestroy = false;
    Vec2 offset{0};
    Vec2 size{1};
    // The particle ends once a box of this size has left the range.
    Vec2 sizeCheckOutOfCamera{1};
    Vec2 rangeCheckDestroyParticle{11, 16};

private:
    void Report(const SceneObject& touched);

    Zorv_ParticleSystemTrigger& particleSystemTrigger;
    std::vector<Handle<Shape>> listCollider;
};
