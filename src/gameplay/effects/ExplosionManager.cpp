/*
 * Spawns an explosion from its pool, installs its controller, hands it its damage and starts it,
 * in that order.
 */
#include "gameplay/effects/ExplosionManager.h"

#include "combat/bullets/BulletInfo.h"
#include "core/Constant.h"
#include "engine/pool/Pool.h"
#include "engine/scene/Registration.h"
#include "gameplay/effects/ExplosionControler.h"

REGISTER_COMPONENT(ExplosionManager);

void ExplosionManager::CreateExplosion(Template explosion, Vec3 position, float speed, const BulletInfo* cause,
                                       AudioClip sound, SceneObject* parent) {
    if (!explosion) return;
    // Without a parent the explosion is placed under the manager's own object.
    SceneObject& spawned =
        Pools::Get(Constant::poolNameExplosion).Spawn(explosion, position, kNoRotation, parent ? parent : &Object());
    auto& controller = spawned.Require<ExplosionControler>();
    // Must precede SetUpMove, which despawns an explosion that is not installed.
    controller.Install(speed, sound);
    // Always overwritten: a pooled explosion still holds the damage and the roll of its last cause.
    if (auto* damage = spawned.Get<BulletInfo>()) damage->CopyDamageFrom(cause ? *cause : *explosion.Get<BulletInfo>());
    controller.SetUpMove();
}
