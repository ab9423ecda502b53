#include "combat/guns/variants/GunNormalControler.h"

#include "combat/bullets/BulletControler.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(GunNormalControler, FIELDS(orientate, delayBetweenEachBullet));

Routine GunNormalControler::FireVolley(Ease easeType) {
    AnnounceShot(bulletQuantityPerShot);
    if (orientate) PointAtTarget();
    const bool isRow = delayBetweenEachBullet == 0;
    for (int i = 0; i < bulletQuantityPerShot; ++i) {
        const Vec3 start = isRow ? PlaceInRow(i, bulletQuantityPerShot) : PlaceInRow(0, 1);
        SpawnLevelBullet(start, Object().Rotation(), BulletSpeed()).SetUpMove(easeType);
        if (!isRow) co_await Seconds(delayBetweenEachBullet);
    }
}
