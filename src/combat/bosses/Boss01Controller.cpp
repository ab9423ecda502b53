/*
 * Spawns an object from the mini-boss pool under the weapon holder as each attack begins, and sets
 * it going when the animation calls Shot. Whether it is still held is read from its parent, not
 * from a flag.
 */
#include "combat/bosses/Boss01Controller.h"

#include "core/Constant.h"
#include "engine/pool/Pool.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(Boss01Controller, FIELDS(prefabEnemy, transformWeaponHolder));

namespace {

Pool& SummonedPool() { return Pools::Get(Constant::poolNameMiniBoss); }

}  // namespace

void Boss01Controller::BeginAttack() {
    RoamingBossController::BeginAttack();
    SceneObject& holder = *transformWeaponHolder;
    SceneObject& summoned = SummonedPool().Spawn(prefabEnemy, holder.Position(), holder.Rotation(), &holder);
    enemyController = &summoned.Require<EnemyControler>();
    enemyController->Install(hpLevel, atkLevel);
}

EnemyControler* Boss01Controller::HeldObject() const {
    const bool isHeld = enemyController && enemyController->Object().Parent() == transformWeaponHolder;
    return isHeld ? enemyController.Get() : nullptr;
}

void Boss01Controller::Shot() {
    EnemyControler* held = HeldObject();
    if (!held) return;
    // Leaving the holder is what ends the hold, so a second Shot in the same attack finds nothing
    // to throw.
    held->Object().SetParent(&SummonedPool().Object());
    held->Object().SetLocalRotation(kNoRotation);
    held->Run();
}

void Boss01Controller::ResetData() {
    RoamingBossController::ResetData();
    // An object still held goes with the boss; one already thrown is left alone.
    if (EnemyControler* held = HeldObject()) held->DestroyEnemy();
}
