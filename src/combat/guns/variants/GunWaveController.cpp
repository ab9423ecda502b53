#include "combat/guns/variants/GunWaveController.h"

#include "combat/bullets/BulletControler.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(GunWaveController, FIELDS(orientate, numWavePerShot, timeDelayForEachWave));

Routine GunWaveController::FireVolley(Ease easeType) {
    // The remote multiplier of bullet speed does not reach waves.
    const float speed = bulletFlyingSpeed * (1 + additionalSpeed);
    for (int wave = 0; wave < numWavePerShot; ++wave) {
        AnnounceShot();
        if (orientate) SteerAtTarget();
        for (int i = 0; i < bulletQuantityPerShot; ++i) {
            SpawnLevelBullet(PlaceInRow(i, bulletQuantityPerShot), Object().Rotation(), speed).SetUpMove(easeType);
        }
        if (numWavePerShot > 1) co_await Seconds(timeDelayForEachWave);
    }
}
