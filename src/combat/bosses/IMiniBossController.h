// The base of the mini-bosses, whose deaths count as super-armoured kills.
#pragma once

#include "combat/enemies/EnemyControler.h"

class IMiniBossController : public EnemyControler {
    COMPONENT(IMiniBossController, EnemyControler)

public:
    void SetUpDie(bool moveEffectDie) override;
};
