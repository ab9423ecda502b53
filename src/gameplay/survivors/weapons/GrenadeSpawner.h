// A survivor's weapon that lobs grenades.
#pragma once

#include "engine/scene/Template.h"
#include "gameplay/survivors/weapons/SurvivorAttack.h"

class GrenadeSpawner : public SurvivorAttack {
    COMPONENT(GrenadeSpawner, SurvivorAttack)

    void Fire() override;

    Template grenade;
};
