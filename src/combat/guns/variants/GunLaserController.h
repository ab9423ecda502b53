// A gun that strikes its target with a beam, and holds its fire until there is one that can be hurt.
#pragma once

#include "combat/guns/GunControler.h"

class GunLaserController : public GunControler {
    COMPONENT(GunLaserController, GunControler)

protected:
    Routine FireVolley(Ease easeType) override;
    bool IsReadyToFire() override;
};
