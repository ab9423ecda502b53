// Moves the ship sideways with the player's drag, which a deviation reverses for a while.
#pragma once

#include "combat/ship/ShipPart.h"
#include "combat/ship/TimedPower.h"

struct Finger;

class ShipSteering : public ShipPart {
    COMPONENT(ShipSteering, ShipPart)

public:
    void OnFingerDrag(const Finger& finger);
    // World units for a pixel of drag, before the player's sensitivity.
    static float screenToGameMultiplier();

    void SetUpDeviate(float seconds);
    void SetUpStopDeviate();
    bool isDeviated() const { return deviation.IsOn(); }

    void OnEnable() override;
    void OnDisable() override;

    float minPositionX = -6;
    float maxPositionX = 6;

private:
    TimedPower deviation;
};
