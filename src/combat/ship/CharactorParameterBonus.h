// What boosts and pets' abilities add to a ship's or a pet's own values. Each of them has one record.
#pragma once

class IGunController;

struct CharactorParameterBonus {
    float percentDamageBonus = 0;
    float criticalChanceBonus = 0;
    float armorPierceDamageBonus = 0;

    // Of each pair, the first is a percentage of the base duration and the second is in seconds.
    float percentTimeBonusUseDualGun = 0;
    float timeBonusUseDualGun = 0;
    float percentTimeBonusUseHyperDash = 0;
    float timeBonusUseHyperDash = 0;
    float percentTimeBonusUseMagnet = 0;
    float timeBonusUseMagnet = 0;
    float percentTimeBonusUseDoubleScore = 0;
    float timeBonusUseDoubleScore = 0;

    float timeBonusUsePowerShot = 0;
    float timeBonusUseFinalDash = 0;
    float percentBonusSpeedSlowWave = 0;
    float jewelDropRateBonus = 0;
    float powerUpDropRateBonus = 0;
    float timeBonusSummonElementalSpirit = 0;

    bool applyFireElementToGun = false;
    bool applyIceElementToGun = false;
    bool applyLightningElementToGun = false;
    bool applyDarkElementToGun = false;

    // The damage bonuses, and the element if there is one.
    void ApplyTo(IGunController& gun) const;
};
