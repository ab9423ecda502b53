// Gives each live particle of an emitter a trigger box, known by the particle's seed. The boxes are pooled, so that a
// stream that has warmed up allocates nothing. It is idle until its gun installs it.
#pragma once

#include <deque>
#include <memory_resource>
#include <string>
#include <unordered_map>

#include "combat/particleguns/Zorv_ParticleSystemCollider.h"
#include "engine/scene/Tags.h"

class Zorv_ParticleSystemTrigger : public Component {
    COMPONENT(Zorv_ParticleSystemTrigger, Component)

public:
    // Particles beyond this many have no box.
    static constexpr std::size_t maxParticleAmount = 100;

    void Install();
    // The particle reports nothing more, and ends with the frame.
    void DestroyParticle(Zorv_ParticleSystemCollider& proxy);
    void DestroyAllParticleColliders();

    int LiveColliderCount() const { return static_cast<int>(hashParticleCollider.size()); }
    int MadeColliderCount() const { return static_cast<int>(proxies.size()); }

    void OnEnable() override;
    void OnDisable() override;

    Handle<ParticleEmitter> particleSystem;
    TagList collisionMask;  // The tags that its particles can touch; any, if empty.
    int numParticle = 30;   // Boxes made in advance.

protected:
    virtual Zorv_ParticleSystemCollider& CreateParticleCollider();

private:
    void OnFixedStep() override;
    void ReadParticles();
    void DetroyOneParticleCollider(Zorv_ParticleSystemCollider& proxy);
    void ReleaseUnseenColliders();
    Routine EndDoomedParticles();

    std::deque<Zorv_ParticleSystemCollider> proxies;
    std::vector<Zorv_ParticleSystemCollider*> poolParticleCollider;
    std::pmr::unsynchronized_pool_resource mapNodes;
    std::pmr::unordered_map<std::uint32_t, Zorv_ParticleSystemCollider*> hashParticleCollider{&mapNodes};
    std::vector<Particle> arrayParticle;
    std::vector<Handle<Shape>> arrayCollider;
    std::vector<std::uint32_t> listParticleToDestroy;
    bool flag = false;  // Flips at each step.
    bool isInstalled = false;
};
