// Shows the energy and the time to its next unit, and regenerates it when that is due. It follows the profile by
// itself, so whoever spends or grants energy need not tell it.
#pragma once

#include <chrono>

#include "engine/scene/Component.h"

class Text;

class EnergyCounter : public Component {
    COMPONENT(EnergyCounter, Component)

    void OnUpdate() override;
    void UpdateGainEnergyTime(int currentEnergy, int maxEnergy, std::chrono::seconds timeLeft);

    Handle<Text> txtEnergy, txtEnergyGainCountdown;
};
