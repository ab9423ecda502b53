#include "combat/guns/variants/GunMachineController.h"

#include "engine/scene/Registration.h"

REGISTER_COMPONENT(GunMachineController, FIELDS(orientate, angle));

Routine GunMachineController::FireVolley(Ease easeType) {
    AnnounceShot(bulletQuantityPerShot);
    if (orientate) PointAtTarget();
    for (int i = 0; i < bulletQuantityPerShot; ++i)
        FireScattered(PlaceInRow(i, bulletQuantityPerShot), angle, easeType);
    co_return;
}
