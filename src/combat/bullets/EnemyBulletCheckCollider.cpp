#include "combat/bullets/EnemyBulletCheckCollider.h"

#include "combat/bullets/BulletControler.h"
#include "engine/physics/Shape.h"
#include "engine/scene/Registration.h"
#include "gameplay/survivors/Survivor.h"

REGISTER_COMPONENT(EnemyBulletCheckCollider, FIELDS(bullet));

void EnemyBulletCheckCollider::OnContact(Shape& other) {
    if (other.HasTag("SpeedUpAura")) {
        bullet->DestroyBullet();
    } else if (other.HasTag("Player")) {
        if (Survivor* survivor = other.Object().GetInParents<Survivor>()) survivor->Die();
    }
}
