/*
 * Redraws the energy and the countdown to the next gain on every update, recalculating once the
 * time is up.
 */
#include "ui/home/EnergyCounter.h"

#include "data/DataManager.h"
#include "data/records/Zorv_EnergyData.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(EnergyCounter, FIELDS(txtEnergy, txtEnergyGainCountdown));

void EnergyCounter::OnUpdate() {
    Zorv_EnergyData& energy = Profile().energyData();
    // Runs before the values below are read, so what is drawn already includes the recalculation.
    if (!energy.isMaxEnergy() && energy.timeToRegainEnergy <= Calendar::Now()) energy.ReCaculateEnergy();
    const auto timeLeft = std::chrono::floor<std::chrono::seconds>(energy.timeToRegainEnergy - Calendar::Now());
    UpdateGainEnergyTime(energy.currentEnergy, energy.myInfo()->maxEnergy, timeLeft);
}

void EnergyCounter::UpdateGainEnergyTime(int currentEnergy, int maxEnergy, std::chrono::seconds timeLeft) {
    txtEnergy->text = fmt::format("{}/{}", currentEnergy, maxEnergy);
    txtEnergyGainCountdown->SetActive(currentEnergy < maxEnergy);
    // With full energy the countdown is hidden and timeLeft means nothing, so it is not formatted.
    // Otherwise 125 seconds show as 02:05.
    if (currentEnergy >= maxEnergy) return;
    const std::chrono::hh_mm_ss clock(timeLeft);
    txtEnergyGainCountdown->text = fmt::format("{:02}:{:02}", clock.minutes().count(), clock.seconds().count());
}
