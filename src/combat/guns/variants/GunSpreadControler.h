// A gun that fires an even fan, centred on where it points.
#pragma once

#include "combat/guns/GunControler.h"

class GunSpreadControler : public GunControler {
    COMPONENT(GunSpreadControler, GunControler)

public:
    bool orientate = false;  // Turns to its target before it fires.
    float dDegree = 0;       // Between neighbouring bullets.

protected:
    Routine FireVolley(Ease easeType) override;
    float VolleyDelay() const override { return GunControler::VolleyDelay() / weaponAttackSpeed; }
};
