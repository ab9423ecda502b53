// The scene Dev/ParticleGuns: a shooting range for the particle gun framework, which play never reaches.
#pragma once

#include <memory>
#include <vector>

#include "combat/characters/ICharacterController.h"

class Text;
class Zorv_IGunController;
struct Zorv_DefaultParameterInfo;

// Installs and starts the guns, and serves the scene's switches.
class ParticleGunRange : public Component {
    COMPONENT(ParticleGunRange, Component)

public:
    void SetFiring(bool isOn);
    void SetHurried(bool isOn);

    void OnStart() override;

private:
    std::vector<Handle<Zorv_IGunController>> guns;
    std::shared_ptr<Zorv_DefaultParameterInfo> parameters;
    int level = 1;
    float hurriedRatio = 1;  // Of tempo and bullet speed alike.
};

// Takes every particle that is reported to it, and shows the tally.
class ParticleGunTarget : public ICharacterController {
    COMPONENT(ParticleGunTarget, ICharacterController)

public:
    void OnParticleTriggerEnter2D(Zorv_ParticleSystemCollider& other) override;

    int hitCount = 0;
    float damageTaken = 0;

private:
    Handle<Text> tally;
};
