// A gun that fires a row of bullets side by side, or one after another from its centre.
#pragma once

#include "combat/guns/GunControler.h"

class GunNormalControler : public GunControler {
    COMPONENT(GunNormalControler, GunControler)

public:
    bool orientate = false;            // Turns to its target before it fires.
    float delayBetweenEachBullet = 0;  // Seconds; at 0 they leave together, as a row.

protected:
    Routine FireVolley(Ease easeType) override;
};
