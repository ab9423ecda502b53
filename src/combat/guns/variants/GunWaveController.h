// A gun whose volley is several rows of bullets, a fixed time apart.
#pragma once

#include "combat/guns/GunControler.h"

class GunWaveController : public GunControler {
    COMPONENT(GunWaveController, GunControler)

public:
    bool orientate = false;  // Turns to its target before it fires.
    int numWavePerShot = 1;
    float timeDelayForEachWave = 0;

protected:
    Routine FireVolley(Ease easeType) override;
};
