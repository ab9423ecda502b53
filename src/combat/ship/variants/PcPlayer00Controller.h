// The standard ship. It alone rescues survivors, and it alone can crash into crates.
#pragma once

#include "combat/ship/PcPlayerCheckCollider.h"
#include "combat/ship/PcPlayerControler.h"

class PcPlayer00Controller : public PcPlayerControler {
    COMPONENT(PcPlayer00Controller, PcPlayerControler)
};

class PcPlayer00CheckCollider : public PcPlayerCheckCollider {
    COMPONENT(PcPlayer00CheckCollider, PcPlayerCheckCollider)

    void XuLyVaCham(Shape& other) override;
};
