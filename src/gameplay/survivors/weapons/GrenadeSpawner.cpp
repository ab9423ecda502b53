/*
 * Makes a grenade one kUp above the weapon and hands it the damage it reads on exploding.
 */
#include "gameplay/survivors/weapons/GrenadeSpawner.h"

#include "engine/scene/Registration.h"
#include "gameplay/survivors/weapons/Grenade.h"

REGISTER_COMPONENT(GrenadeSpawner, FIELDS(grenade));

void GrenadeSpawner::Fire() {
    grenade.Make(Position() + kUp, kNoRotation).Require<Grenade>().attackDamage = attackDamage;
}
