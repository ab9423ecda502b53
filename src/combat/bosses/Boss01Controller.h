// The kind of boss that summons an object at each stop, holds it up and throws it.
#pragma once

#include "combat/bosses/RoamingBossController.h"

class Boss01Controller : public RoamingBossController {
    COMPONENT(Boss01Controller, RoamingBossController)

public:
    void Shot() override;
    void ResetData() override;

    // None once it has been thrown, or shot out of the boss's hands.
    EnemyControler* HeldObject() const;

    Template prefabEnemy;
    Handle<SceneObject> transformWeaponHolder;

protected:
    void BeginAttack() override;

private:
    Handle<EnemyControler> enemyController;
};
