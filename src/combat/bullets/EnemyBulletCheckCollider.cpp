/*
 * Sorts contacts of an enemy bullet's shape by tag, and ignores those with neither tag.
 */
#include "combat/bullets/EnemyBulletCheckCollider.h"

#include "combat/bullets/BulletControler.h"
#include "core/Constant.h"
#include "engine/physics/Shape.h"
#include "engine/scene/Registration.h"
#include "gameplay/survivors/Survivor.h"

REGISTER_COMPONENT(EnemyBulletCheckCollider, FIELDS(bullet));

void EnemyBulletCheckCollider::OnContact(Shape& other) {
    if (other.HasTag(Constant::tagSpeedUpAura)) {
        bullet->DestroyBullet();
    } else if (other.HasTag(Constant::tagPlayer)) {
        // The tagged shape may sit below the survivor's object, hence the search through its
        // parents.
        if (Survivor* survivor = other.Object().GetInParents<Survivor>()) survivor->Die();
    }
}
