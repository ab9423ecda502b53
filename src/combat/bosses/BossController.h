// The base of the bosses: announced by the warning banner before it walks in, and killed at length, sliding from edge
// to edge of the field and shedding items. Its score goes to the boss fight's record, untouched by any multiplier.
#pragma once

#include <string>

#include "combat/enemies/EnemyControler.h"

class BossController : public EnemyControler {
    COMPONENT(BossController, EnemyControler)

public:
    using IDBoss = ::IDBoss;

    void Run() override;
    std::string_view PoolName() const override;
    void SetUpDie(bool moveEffectDie) override;
    void ResetData() override;

    IDBoss id = IDBoss::boss00;
    float speed = 0;
    std::string bossName;
    int minItemDropWhenDying = 0;
    int maxItemDropWhenDying = 0;  // Excluded.
    Handle<SceneObject> burningEffect;
    Template explosionWhenDying;

protected:
    // The walk-in, at whose end the boss makes itself vulnerable.
    virtual void SetUpIntro() {}
    virtual void DropItemWhenDying();
    void AddScoreBonus() override;

private:
    Routine ShowBossWarning();
    Routine BehaviorDie(bool moveEffectDie);
    Routine MoveWhenDying();
    // `side` is -1 for the left and 1 for the right.
    Routine SlidePast(float x, float side);
    Routine TipOver(float side);
    Routine Tilt(float side, float direction, float from, float to);
};
