/*
 * Sets the scale anew in each late update from the distance left and the scale the object woke
 * with, so the shrinking does not compound from frame to frame.
 */
#include "combat/enemies/monsters/DwindleAtFieldEnd.h"

#include "engine/scene/Registration.h"
#include "gameplay/waves/WaveManagerInfo.h"

REGISTER_COMPONENT(DwindleAtFieldEnd, FIELDS(beginsAt, goneAt));

void DwindleAtFieldEnd::OnWake() { fullScale = Object().LocalScale(); }

void DwindleAtFieldEnd::OnLateUpdate() {
    const float distance = Position().z - WaveManagerInfo::Current().posYEndOfWave;
    // With the default distances it is full size from 2 units out, half size at 1 and nothing from
    // 0 on.
    Object().SetLocalScale(fullScale * glm::smoothstep(goneAt, beginsAt, distance));
}
