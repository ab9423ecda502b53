// A gun that scatters all its pellets at once from one point. See FireScattered before turning one.
#pragma once

#include "combat/guns/GunControler.h"

class Gun_ShortGun : public GunControler {
    COMPONENT(Gun_ShortGun, GunControler)

public:
    bool orientate = false;  // Turns to its target before it fires.
    float angle = 0;         // The width of the cone, in degrees.

protected:
    Routine FireVolley(Ease easeType) override;
};
