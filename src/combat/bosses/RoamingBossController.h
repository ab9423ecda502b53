// The fight that both kinds of boss share: walk in, and then move to a random point and attack, over and over. The
// "Shot" animation drives the attack, and must call Shot and then AnimShotFinished.
#pragma once

#include "combat/bosses/BossController.h"
#include "data/config/RandomValue.h"

class RoamingBossController : public BossController {
    COMPONENT(RoamingBossController, BossController)

public:
    void Install(int newHpLevel, int newAtkLevel) override;
    void ResetData() override;

    void MoveToRandomPosition();
    virtual void Shot() {}
    void AnimShotFinished() { MoveToRandomPosition(); }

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
    void BeginFight();
};
