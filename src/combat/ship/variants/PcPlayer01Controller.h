// The ship whose magnets reach twice as far.
#pragma once

#include "combat/ship/PcPlayerControler.h"

class PcPlayer01Controller : public PcPlayerControler {
    COMPONENT(PcPlayer01Controller, PcPlayerControler)

    void InstallMore() override;
};
