// A gun that fires one bullet at a time while it turns through an arc.
#pragma once

#include "combat/guns/GunControler.h"

class GunSpiralControler : public GunControler {
    COMPONENT(GunSpiralControler, GunControler)

public:
    enum class StyteRotate { clockwise, counter_Clockwise };
    BOOST_DESCRIBE_NESTED_ENUM(StyteRotate, clockwise, counter_Clockwise)

    StyteRotate styteRotate = StyteRotate::clockwise;
    float degreeStart = 0;  // 0 is to the right and 90 up the field. The first bullet leaves one step after it.
    float angleZ = 360;     // The arc of one volley.
    float dTimeRotate = 0;  // Seconds between bullets.

protected:
    Routine FireVolley(Ease easeType) override;
};
