// A survivor waiting to be picked up, which waves place like a monster. The ship calls Kill when it collects it.
#pragma once

#include "engine/scene/Template.h"
#include "gameplay/field/FieldDrift.h"
#include "gameplay/waves/IWaveController.h"

class CollectableDrone : public Component, public IWaveController {
    COMPONENT(CollectableDrone, Component)

public:
    void Install(int hpLevel, int atkLevel) override;
    void Run() override;
    std::string_view PoolName() const override { return {}; }

    // Reports to the wave and destroys the object.
    void Kill();

    float baseMoveSpeed = 1;
    float percentIncreaseMoveSpeedPerLevel = 0;
    Template templateEffect;  // Follows it.
    int typeIndex = 0;        // Which survivor the ship gains.

private:
    FieldDrift drift;
    Handle<SceneObject> effect;
};
