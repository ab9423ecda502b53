// A gun that fires a row of bullets which home on one target, or fly straight when there is none.
#pragma once

#include "combat/guns/GunControler.h"

class GunPursueControler : public GunControler {
    COMPONENT(GunPursueControler, GunControler)

protected:
    Routine FireVolley(Ease easeType) override;
};
