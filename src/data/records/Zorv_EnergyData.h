// The energy that battles cost. It comes back one unit at a time up to a maximum, which refills may exceed.
#pragma once

#include "data/config/Zorv_IEnergyInfo.h"
#include "engine/core/Calendar.h"

struct Zorv_EnergyData {
    int currentEnergy = 0;
    DateTime timeToRegainEnergy = kMinDate;  // The minimum date while no unit is pending.

    void InitData();
    void CheckWhenLogin() { ReCaculateEnergy(); }

    const Zorv_IEnergyInfo* myInfo() const;
    bool isMaxEnergy() const;

    // Adds the units that have come due.
    void ReCaculateEnergy();
    // Callers check that there is enough.
    void ConsumeEnergy(int quantity);
    void RecieveEnergy(int quantity);
    // Tops up to the maximum.
    void ResetStaminaInfo();

private:
    void StartTimerIfStopped();
    void StopTimerIfFull();
};
BOOST_DESCRIBE_STRUCT(Zorv_EnergyData, (), (currentEnergy, timeToRegainEnergy))
