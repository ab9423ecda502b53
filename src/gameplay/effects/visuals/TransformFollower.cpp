/*
 * Sets the position anew on each late update, and leaves it alone without a target.
 */
#include "gameplay/effects/visuals/TransformFollower.h"

#include "engine/scene/Registration.h"

REGISTER_COMPONENT(TransformFollower, FIELDS(transformToFollow, offset));

void TransformFollower::OnLateUpdate() {
    if (transformToFollow) SetPosition(transformToFollow->Position() + offset);
}
