// Base of the screens that stand for an outside service's own. They lie over everything of the game's, and while one
// is up the back key is its alone.
#pragma once

#include "engine/scene/Component.h"

class SimulatedScreen : public Component {
    COMPONENT(SimulatedScreen, Component)

public:
    static bool IsAnyShowing();

protected:
    virtual void OnBackKey() = 0;

private:
    void OnLateUpdate() override;
};
