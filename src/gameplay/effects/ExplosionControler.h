// On the root of every explosion, beside its BulletInfo. The explosion manager installs and starts it; it sounds,
// drifts to the end of the waves or stands for a moment, and returns to its pool.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "gameplay/field/FieldDrift.h"

class ExplosionControler : public Component {
    COMPONENT(ExplosionControler, Component)

public:
    enum class State { none, explode };

    static constexpr float kStandTime = 0.5f;

    // Once for each spawn.
    void Install(float speed, AudioClip sound);
    void SetUpMove();
    void SelfDestruction();

    void OnDespawned() override { ResetData(); }

    State state = State::none;
    AudioClip soundSfx;

private:
    void ResetData();

    float destination = 0;  // Along Z.
    bool isInstalled = false;
    bool isDrifting = false;
    FieldDrift drift;
};
