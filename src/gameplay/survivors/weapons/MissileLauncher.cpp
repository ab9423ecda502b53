/*
 * Spawns a volley of pooled missiles on each Fire, all from one point and with the weapon's
 * rotation.
 */
#include "gameplay/survivors/weapons/MissileLauncher.h"

#include "engine/pool/Pool.h"
#include "engine/scene/Registration.h"
#include "gameplay/survivors/weapons/MissileControler.h"

REGISTER_COMPONENT(MissileLauncher, FIELDS(missile, poolNameOfMissile, listTagOfTarget, numMissilePerFire,
                                           speedOfMissile, rotSpeedOfMissile, transformSpawnPosition));

void MissileLauncher::Fire() {
    Pool& pool = Pools::Get(poolNameOfMissile);
    for (int i = 0; i < numMissilePerFire; ++i) {
        auto& fired =
            pool.Spawn(missile, transformSpawnPosition->Position(), Object().Rotation()).Require<MissileControler>();
        // Install comes first, because SetUpMove does nothing on a missile that is not installed.
        // It also arms the radar.
        fired.Install(listTagOfTarget, speedOfMissile, rotSpeedOfMissile, attackDamage);
        fired.SetUpMove();
    }
}
