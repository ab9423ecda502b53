// Sets the rate at which the window runs frames, when it starts.
#pragma once

#include "engine/scene/Component.h"

class FrameRateSetter : public Component {
    COMPONENT(FrameRateSetter, Component)

public:
    void Validate() const override;
    void OnStart() override;

private:
    int desiredFPS = 60;
};
