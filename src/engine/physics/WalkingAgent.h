// Walks its object straight to a destination at a constant speed, keeping its height and never turning it. Disabling
// the component or deactivating the object drops the destination.
#pragma once

#include <optional>

#include "engine/scene/Component.h"

class WalkingAgent : public Component {
    COMPONENT(WalkingAgent, Component)

public:
    void SetDestination(Vec3 point) { destination = point; }
    void Stop() { destination.reset(); }
    bool IsWalking() const { return destination.has_value(); }

    void OnDisable() override { Stop(); }

    float speed = 1;

private:
    void OnUpdate() override;

    std::optional<Vec3> destination;
};
