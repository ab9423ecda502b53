// The fight that both kinds of boss share, as one routine: walk in, and then move to a random point and attack, over
// and over. The "Shot" animation times the attack: it must call Shot at each blow and then AnimShotFinished.
#pragma once

#include "combat/bosses/BossController.h"
#include "data/config/RandomValue.h"
#include "engine/core/Event.h"

class RoamingBossController : public BossController {
    COMPONENT(RoamingBossController, BossController)

public:
    void Install(int newHpLevel, int newAtkLevel) override;
    void ResetData() override;

    // The blow. The animation calls it even once the boss has begun to die, and the fight has ended.
    virtual void Shot() {}
    // Raised by the animation at the end of an attack, for the fight to go on.
    Event<> AnimShotFinished;

    void Validate() const override;

    Handle<GunControler> gunOnMiddleControler;  // A thrower needs none.
    float additionalSpeed = 0;                  // Of its bullets, as a fraction for each attack level.
    RandomValue rdRangeMoveX;
    RandomValue rdRangeMoveY;  // Along Z.
    float baseIntroSpeed = 2.5f;
    float baseMoveSpeed = 1.5f;
    float percentIncreaseMoveSpeedPerLevel = 0;
    float introSpeed = 0;

protected:
    void SetUpIntro() override;
    virtual void BeginAttack();

private:
    Routine Fight();
};
