// Drops the trail of a pooled object as it is spawned, so that no streak joins its last life to this one.
#pragma once

#include "engine/scene/Component.h"

class Trail;

class TrailRendererResetter : public Component {
    COMPONENT(TrailRendererResetter, Component)

public:
    void OnWake() override;
    void OnSpawned() override;

private:
    Handle<Trail> mTrail;
};
