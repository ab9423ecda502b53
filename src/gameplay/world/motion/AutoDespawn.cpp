/*
 * Both ways end in Despawn on the component's own object, one through a timed call, the other
 * through a routine.
 */
#include "gameplay/world/motion/AutoDespawn.h"

#include "core/helpers/Animator_Extension.h"
#include "engine/pool/Pool.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(AutoDespawn, FIELDS(selfDestructionTime), ACTIONS(SelfDespawn));
REGISTER_COMPONENT(AutoPlayAnimatorAndDespawn, FIELDS(anim, stateName));

void AutoDespawn::SelfDespawn() { Despawn(Object()); }

Routine AutoPlayAnimatorAndDespawn::PlayAndDespawn() {
    anim->Play(stateName);
    // Disabling stops the routine at this wait, so no despawn follows.
    co_await Animator_Extension::WaitForFinish(anim, stateName);
    Despawn(Object());
}
