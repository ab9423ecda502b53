// Carries the number of survivors from their group, which raises it, to the camera, which zooms by it.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

class GamePlayEventManager : public Component {
    COMPONENT(GamePlayEventManager, Component)

public:
    static inline Handle<GamePlayEventManager> singleton;

    void OnChangeDroneAmount(int amount);

    void OnWake() override;

    Event<int> callbackOnChangeDroneAmount;
    int droneAmount = 0;
};
