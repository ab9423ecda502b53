/*
 * Gives the drone the same walk down the field as the monsters. Install sets its pace, Run spawns
 * the effect that follows it and starts the drift, and the drift is handed Kill as its ending, so
 * a drone that is lost leaves the same way as one that is collected.
 */
#include "combat/enemies/monsters/CollectableDrone.h"

#include "combat/enemies/EnemyRules.h"
#include "combat/enemies/monsters/WalkingPace.h"
#include "core/Constant.h"
#include "engine/pool/Pool.h"
#include "engine/scene/Registration.h"
#include "gameplay/effects/EffectControler.h"
#include "gameplay/waves/WaveManagerInfo.h"

REGISTER_COMPONENT(CollectableDrone,
                   FIELDS(baseMoveSpeed, percentIncreaseMoveSpeedPerLevel, templateEffect, typeIndex));

namespace {

constexpr float kEndMargin = 3;  // It is lost this far before the end of the waves.

}  // namespace

// Only the attack level counts here: it raises the pace, and the hit point level is ignored.
void CollectableDrone::Install(int /*hpLevel*/, int atkLevel) {
    InstallWalk(drift, ScaledByLevel(baseMoveSpeed, percentIncreaseMoveSpeedPerLevel, atkLevel));
}

void CollectableDrone::Run() {
    if (templateEffect) {
        effect = &Pools::Get(Constant::poolNameEffects).Spawn(templateEffect, Position());
        effect->Require<EffectControler>().SetUpFollowObj(Object());
    }
    CatchUpWithSpeedUp(drift);
    drift.Run(Object(), WaveManagerInfo::Current().posYEndOfWave + kEndMargin, {this, &CollectableDrone::Kill});
}

void CollectableDrone::Kill() {
    RaiseFinished();
    drift.Stop();
    // Empties the handle as the effect is given up, so the drone keeps no hold on an object that
    // it has despawned.
    Despawn(std::exchange(effect, nullptr));
    Despawn(Object());
}
