#include "combat/guns/variants/GunSpreadRandomController.h"

#include "combat/bullets/BulletControler.h"
#include "combat/bullets/FieldSteering.h"
#include "engine/core/Random.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(GunSpreadRandomController, FIELDS(randomSpeed, randomDegree, randomBullet));

Routine GunSpreadRandomController::FireVolley(Ease easeType) {
    bulletQuantityPerShot = static_cast<int>(Random::Range(randomBullet.min, randomBullet.max + 1));
    AnnounceShot(bulletQuantityPerShot);
    for (int i = 0; i < bulletQuantityPerShot; ++i) {
        bulletFlyingSpeed =
            Random::Range(randomSpeed.min, randomSpeed.max * (1 + additionalSpeed)) * remoteConfigBulletSpeedMultiplier;
        SpawnLevelBullet(Position(), HeadingRotation(randomDegree.Draw()), bulletFlyingSpeed).SetUpMove(easeType);
    }
    co_return;
}
