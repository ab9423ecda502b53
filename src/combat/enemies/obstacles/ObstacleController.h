// An enemy that lies on the ground and scrolls with it. It can be shot or flung aside by a dash, but guns never aim at
// it.
#pragma once

#include "combat/enemies/EnemyControler.h"

class ObstacleController : public EnemyControler {
    COMPONENT(ObstacleController, EnemyControler)

public:
    void Run() override;
    using EnemyControler::SetUpHit;
    void SetUpHit(Shape& other) override;
    void SetUpDie(bool moveEffectDie) override;

    // Keeps it out of the battle's list of targets.
    void OnSpawned() override {}

    Template explosionPrefab;
    Handle<SceneObject> fireEffect;

protected:
    virtual Routine Move();
    bool HasLeftField() const;
};
