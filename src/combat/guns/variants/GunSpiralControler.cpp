#include "combat/guns/variants/GunSpiralControler.h"

#include "combat/bullets/BulletControler.h"
#include "combat/bullets/FieldSteering.h"
#include "engine/core/Time.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(GunSpiralControler, FIELDS(styteRotate, degreeStart, angleZ, dTimeRotate));

Routine GunSpiralControler::FireVolley(Ease easeType) {
    AnnounceShot(bulletQuantityPerShot);
    const float arc = styteRotate == StyteRotate::clockwise ? -angleZ : angleZ;
    const double start = Time::Now();
    for (int i = 0; i < bulletQuantityPerShot; ++i) {
        while (Time::Now() < start + static_cast<float>(i) * dTimeRotate) co_await NextFrame();
        const float swept = arc * static_cast<float>(i + 1) / static_cast<float>(bulletQuantityPerShot);
        Object().SetRotation(HeadingRotation(HeadingFromRight(degreeStart + swept)));
        SpawnLevelBullet(Position(), Object().Rotation(), BulletSpeed()).SetUpMove(easeType);
    }
}
