// The base of a bullet object of the particle gun framework, which a particle can touch as it can a character.
#pragma once

#include <string>

#include "engine/scene/Component.h"

class Zorv_IBulletInfo;
class Zorv_ParticleSystemCollider;

class Zorv_IBulletController : public Component {
    COMPONENT(Zorv_IBulletController, Component)

public:
    virtual void OnParticleTriggerEnter2D(Zorv_ParticleSystemCollider& /*particleCollider*/) {}
    virtual void SelfDestruction() {}

    Handle<Zorv_IBulletInfo> bulletInfo;
    std::string poolName;
};
