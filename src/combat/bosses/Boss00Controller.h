// The kind of boss that attacks with its gun.
#pragma once

#include "combat/bosses/RoamingBossController.h"

class Boss00Controller : public RoamingBossController {
    COMPONENT(Boss00Controller, RoamingBossController)

public:
    void Shot() override;
    void Validate() const override;
};
