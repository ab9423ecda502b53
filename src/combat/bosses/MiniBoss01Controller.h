// A mini-boss that hops between random points of the upper field and fires at each, until it is killed or a dash sweeps
// it off the field.
#pragma once

#include "combat/bosses/IMiniBossController.h"
#include "data/config/RandomValue.h"
#include "engine/core/Event.h"
#include "gameplay/field/IGamePlayCallbackReceiver.h"

class MiniBoss01Controller : public IMiniBossController, public IGamePlayCallbackReceiver {
    COMPONENT(MiniBoss01Controller, IMiniBossController)

public:
    void Install(int newHpLevel, int newAtkLevel) override;
    void Run() override;
    void ResetData() override;

    // The event of the "Shot" animation: fires, and makes the next hop due. It fires while the mini-boss rushes off
    // too.
    void Shot();

    void Validate() const override;

    void OnChangeWhenShipStartUseSpeedUp() override;
    void OnChangeWhenShipStopUseSpeedUp() override {}
    void OnChangeWhenSlowSpeedWave() override {}

    float speed = 0;
    float introSpeed = 0;  // Of the first hop.
    Handle<GunControler> gunController;
    float additionalSpeed = 0;  // Of its bullets, as a fraction for each attack level.
    RandomValue rdRangeMoveX;
    RandomValue rdRangeMoveY;  // Along Z.
    float baseIntroSpeed = 2.5f;
    float baseMoveSpeed = 1.5f;
    float percentIncreaseMoveSpeedPerLevel = 0;

private:
    Routine HopAbout();
    void RushOffField();

    Event<> fired;
    RoutineHandle hopping;
};
