// A gun that leaves the number, speed and heading of its bullets to chance.
#pragma once

#include "combat/guns/GunControler.h"
#include "data/config/RandomValue.h"

class GunSpreadRandomController : public GunControler {
    COMPONENT(GunSpreadRandomController, GunControler)

public:
    RandomValue randomSpeed;
    RandomValue randomDegree;  // Headings: 0 is up the field, and more is to the left.
    RandomValue randomBullet;

protected:
    Routine FireVolley(Ease easeType) override;
};
