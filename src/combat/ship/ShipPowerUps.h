// The powers that leave the ship's flight as it is: the magnet and double score from items, and the slow wave from the
// consumables bar.
#pragma once

#include "combat/ship/ShipPart.h"
#include "combat/ship/TimedPower.h"
#include "engine/scene/Template.h"

class ShipPowerUps : public ShipPart {
    COMPONENT(ShipPowerUps, ShipPart)

public:
    void UsingMagnetItem();
    void StopUsingMagnetItem();
    bool isUsingMagnetItem() const { return magnet.IsOn(); }
    float timeUseMagnet() const;

    void UsingDoubleScore();
    void StopUsingDoubleScore();
    bool isUsingDoubleScore() const { return doubleScore.IsOn(); }
    float timeUseDoubleScore() const;

    // Once in a battle.
    void UsingSlowWave();
    bool CanUseSlowWave() const;
    bool CanUseSlowWaveAgain() const { return canUseSlowWaveAgain; }
    float percentSpeedSlowWave() const;

    // No drop rule heeds these two.
    float jewelDropRateBonus() const;
    float powerUpDropRateBonus() const;

private:
    Template slowExplosionTemplate;

    TimedPower magnet;
    TimedPower doubleScore;
    bool canUseSlowWaveAgain = true;
};
