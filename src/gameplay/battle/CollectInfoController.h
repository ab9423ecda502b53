// The HUD's counters of score, gold and treasure. The score turns green while it counts double.
#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

class Text;

class CollectInfoController : public Component {
    COMPONENT(CollectInfoController, Component)

public:
    void OnStart() override;

private:
    void OnUpdate() override;
    void OnDoubleScoreBegin();
    void OnDoubleScoreEnd();

    Handle<Text> scoreValue;
    Handle<Text> totalMineral;
    Handle<Text> totalTreasure;
    Color doubleScoreColor;

    int oldTreasure = -1;
    int oldMineral = -1;
};
