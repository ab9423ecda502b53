#include "combat/guns/variants/GunSpreadAndPursueControler.h"

#include "combat/bullets/BulletControler.h"
#include "combat/bullets/FieldSteering.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(GunSpreadAndPursueControler, FIELDS(anchorPoints, orientate, timeDelayToPursue, dTime));

Routine GunSpreadAndPursueControler::FireVolley(Ease easeType) {
    AnnounceShot(static_cast<int>(anchorPoints.size()));
    LockTarget();
    for (const AnchorPointToStartPursue& anchor : anchorPoints) {
        const Quat outwards = HeadingRotation(HeadingFromRight(anchor.angleZ));
        const Vec3 firstPoint = AheadOf(Position(), outwards, anchor.r);
        SpawnBullet(Position(), outwards, firstPoint + kForward * bulletFlyingRange, BulletSpeed())
            .SetUpMoveToFirstPointAndShot(OnField(firstPoint), timeDelayToPursue, bulletFlyingRange, orientate,
                                          targetLocked, Ease::OutCirc, easeType);
        co_await Seconds(dTime);
    }
}
