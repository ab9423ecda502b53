// The aura around a dashing ship. The ship shows it and, when the dash's time is up, sets it over. The "over" animation
// then calls PlayExplosion and Stop, which is the only way in which a hyper dash or super hyper dash ends.
#pragma once

#include <vector>

#include "engine/scene/Template.h"

class SpriteRenderer;

class SpeedUpAuraControler : public Component {
    COMPONENT(SpeedUpAuraControler, Component)

public:
    // A shown aura is in the state none: callers test only for over.
    enum class State { none, active, over };

    void SetUpActive();
    void SetUpOver();
    void PlayExplosion();
    void Stop();
    // Hides the aura without ending the dash.
    void Reset();

    State GetCurrentState() const { return state; }
    void SetFlashAmount(float amount);

    void Validate() const override;

private:
    void Flash(float from, float to, float seconds);

    Template explosion;
    std::vector<Handle<SpriteRenderer>> renderers;

    State state = State::none;
};
