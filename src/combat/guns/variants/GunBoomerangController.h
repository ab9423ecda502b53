// A gun that throws a row of boomerangs and catches them again.
#pragma once

#include "combat/guns/GunControler.h"

class MyCollider2D;

class GunBoomerangController : public GunControler {
    COMPONENT(GunBoomerangController, GunControler)

public:
    bool orientate = false;           // Turns to its target before it fires.
    Handle<MyCollider2D> myCollider;  // Catches them.

protected:
    Routine FireVolley(Ease easeType) override;
};
