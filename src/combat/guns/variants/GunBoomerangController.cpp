#include "combat/guns/variants/GunBoomerangController.h"

#include "combat/bullets/BoomerangController.h"
#include "engine/scene/Registration.h"
#include "gameplay/field/MyCollider2D.h"

REGISTER_COMPONENT(GunBoomerangController, FIELDS(orientate, myCollider));

Routine GunBoomerangController::FireVolley(Ease easeType) {
    AnnounceShot(bulletQuantityPerShot);
    if (orientate) SteerAtTarget();
    for (int i = 0; i < bulletQuantityPerShot; ++i) {
        const Vec3 start = PlaceInRow(i, bulletQuantityPerShot);
        auto& boomerang = SpawnLevelBullet(start, Object().Rotation(), BulletSpeed()).Require<BoomerangController>();
        boomerang.compass->SetRotation(Object().Rotation());
        boomerang.SetUpReturnToGun(this);
        boomerang.SetUpMove(easeType);
    }
    co_return;
}
