#include "combat/guns/variants/GunPursueControler.h"

#include "combat/bullets/BulletControler.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(GunPursueControler);

Routine GunPursueControler::FireVolley(Ease easeType) {
    SceneObject* target = LockTarget();
    AnnounceShot(bulletQuantityPerShot);
    for (int i = 0; i < bulletQuantityPerShot; ++i) {
        const Vec3 start = PlaceInRow(i, bulletQuantityPerShot);
        BulletControler& bullet = SpawnLevelBullet(start, Object().Rotation(), BulletSpeed());
        if (target) {
            bullet.SetUpFollow(target);
        } else {
            bullet.SetUpMove(easeType);
        }
    }
    co_return;
}
