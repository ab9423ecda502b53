/*
 * Moves the object one step per update towards the stored destination, until it arrives.
 */
#include "engine/physics/WalkingAgent.h"

#include "engine/core/Time.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(WalkingAgent, FIELDS(speed));

void WalkingAgent::OnUpdate() {
    if (!destination) return;
    const Vec3 position = Position();
    // The goal takes the object's current height, so the y of the destination is ignored.
    const Vec3 goal{destination->x, position.y, destination->z};
    const Vec3 next = MoveTowards(position, goal, speed * Time::Delta());
    SetPosition(next);
    if (next == goal) Stop();
}
