#include "combat/guns/variants/Gun_ShortGun.h"

#include "engine/scene/Registration.h"

REGISTER_COMPONENT(Gun_ShortGun, FIELDS(orientate, angle));

Routine Gun_ShortGun::FireVolley(Ease easeType) {
    AnnounceShot(bulletQuantityPerShot);
    if (orientate) PointAtTarget();
    for (int i = 0; i < bulletQuantityPerShot; ++i) FireScattered(Position(), angle, easeType);
    co_return;
}
