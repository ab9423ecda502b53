/*
 * Places both rectangles at their objects' current positions and leaves the test on X and Z to
 * StaticObj.
 */
#include "gameplay/field/MyCollider2D.h"

#include "engine/scene/Registration.h"
#include "gameplay/field/StaticObj.h"

REGISTER_COMPONENT(MyCollider2D, FIELDS(info, sizeZ));

bool MyCollider2D::IsOverLap(const MyCollider2D& colliderOther) const {
    return StaticObj::IsOverLap(Position(), info, colliderOther.Position(), colliderOther.info);
}
