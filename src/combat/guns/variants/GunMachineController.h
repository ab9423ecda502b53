// A gun that fires a row of bullets, each a little astray. See FireScattered before turning one.
#pragma once

#include "combat/guns/GunControler.h"

class GunMachineController : public GunControler {
    COMPONENT(GunMachineController, GunControler)

public:
    bool orientate = false;  // Turns to its target before it fires.
    float angle = 0;         // The width of the cone, in degrees.

protected:
    Routine FireVolley(Ease easeType) override;
    float VolleyDelay() const override { return GunControler::VolleyDelay() / weaponAttackSpeed; }
};
