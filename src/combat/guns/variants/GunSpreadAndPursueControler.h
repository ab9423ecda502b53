// A gun that sends its bullets out to anchor points one by one; there each turns to the target and shoots on.
#pragma once

#include <vector>

#include "combat/guns/GunControler.h"

struct AnchorPointToStartPursue {
    float r = 0;       // The distance from the gun.
    float angleZ = 0;  // 0 is to the right and 90 up the field.
};
BOOST_DESCRIBE_STRUCT(AnchorPointToStartPursue, (), (r, angleZ))

class GunSpreadAndPursueControler : public GunControler {
    COMPONENT(GunSpreadAndPursueControler, GunControler)

public:
    std::vector<AnchorPointToStartPursue> anchorPoints;
    bool orientate = false;       // Without it the bullets shoot straight up the field.
    float timeDelayToPursue = 0;  // Seconds that a bullet turns at its anchor.
    float dTime = 0;              // Seconds between bullets.

protected:
    Routine FireVolley(Ease easeType) override;
};
