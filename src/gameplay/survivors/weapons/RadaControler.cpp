/*
 * Passes on at most one target for each arming: after the first shape with a listed tag, contacts
 * are ignored until FindTarget is called again.
 */
#include "gameplay/survivors/weapons/RadaControler.h"

#include <algorithm>

#include "engine/physics/Shape.h"
#include "engine/scene/Registration.h"
#include "gameplay/survivors/weapons/MissileControler.h"

REGISTER_COMPONENT(RadaControler);

void RadaControler::OnContact(Shape& other) {
    if (!needToFindTarget || std::ranges::find(listTagOfTarget, other.Tag()) == listTagOfTarget.end()) return;
    Object().GetInParents<MissileControler>()->SetTarget(other.Object());
    needToFindTarget = false;
}
