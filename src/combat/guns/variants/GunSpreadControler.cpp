#include "combat/guns/variants/GunSpreadControler.h"

#include "combat/bullets/BulletControler.h"
#include "combat/bullets/FieldSteering.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(GunSpreadControler, FIELDS(orientate, dDegree));

Routine GunSpreadControler::FireVolley(Ease easeType) {
    AnnounceShot(bulletQuantityPerShot);
    if (orientate) SteerAtTarget();
    const float rightmost =
        HeadingOf(Object().Rotation()) - static_cast<float>(bulletQuantityPerShot - 1) * dDegree / 2;
    for (int i = 0; i < bulletQuantityPerShot; ++i) {
        const Quat direction = HeadingRotation(rightmost + static_cast<float>(i) * dDegree);
        SpawnLevelBullet(Position(), direction, BulletSpeed()).SetUpMove(easeType);
    }
    co_return;
}
