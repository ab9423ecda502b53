/*
 * Works out regained energy on demand from one stored due time, with no running clock. Spending
 * starts the timer if none is set, and reaching the maximum clears it.
 */
#include "data/records/Zorv_EnergyData.h"

#include "data/Arithmetic.h"
#include "data/config/Zorv_GameInfomation.h"

void Zorv_EnergyData::InitData() { *this = {.currentEnergy = myInfo()->maxEnergy}; }

const Zorv_IEnergyInfo* Zorv_EnergyData::myInfo() const { return &GameInfo().energyInfo; }

bool Zorv_EnergyData::isMaxEnergy() const { return currentEnergy >= myInfo()->maxEnergy; }

void Zorv_EnergyData::ReCaculateEnergy() {
    // Without this, a stored kMinDate would pass for a time long gone and the loop would fill up
    // to the maximum.
    StartTimerIfStopped();
    // Periods count from the stored time, not from now, so what is left of the last one carries over.
    const DateTime now = Calendar::Now();
    // With a period of 600 seconds and a due time of 10:00, a call at 10:25 adds three units and
    // leaves 10:30 as the next due time, unless the maximum stops it sooner.
    while (!isMaxEnergy() && now > timeToRegainEnergy) {
        ++currentEnergy;
        timeToRegainEnergy = Calendar::AddSeconds(timeToRegainEnergy, myInfo()->timeForRegen1Energy);
    }
    StopTimerIfFull();
}

void Zorv_EnergyData::ConsumeEnergy(int quantity) {
    currentEnergy -= quantity;
    StartTimerIfStopped();
}

void Zorv_EnergyData::RecieveEnergy(int quantity) {
    currentEnergy = ClampedSum(currentEnergy, quantity);
    StopTimerIfFull();
}

void Zorv_EnergyData::ResetStaminaInfo() {
    currentEnergy = std::max(currentEnergy, myInfo()->maxEnergy);
    StopTimerIfFull();
}

void Zorv_EnergyData::StartTimerIfStopped() {
    if (timeToRegainEnergy == kMinDate)
        timeToRegainEnergy = Calendar::AddSeconds(Calendar::Now(), myInfo()->timeForRegen1Energy);
}

void Zorv_EnergyData::StopTimerIfFull() {
    if (isMaxEnergy()) timeToRegainEnergy = kMinDate;
}
