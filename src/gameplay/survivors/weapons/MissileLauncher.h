// A survivor's weapon that fires volleys of homing missiles.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Tags.h"
#include "engine/scene/Template.h"
#include "gameplay/survivors/weapons/SurvivorAttack.h"

class MissileLauncher : public SurvivorAttack {
    COMPONENT(MissileLauncher, SurvivorAttack)

    void Fire() override;

    Template missile;
    std::string poolNameOfMissile;
    TagList listTagOfTarget;
    int numMissilePerFire = 1;
    float speedOfMissile = 5;
    float rotSpeedOfMissile = 50;  // Degrees a second; 0 turns at once.
    Handle<SceneObject> transformSpawnPosition;
};
