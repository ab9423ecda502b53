// A pet's shield around the ship. It takes one lethal contact, keeps the ship immortal for a moment while it breaks,
// and stands again after a delay.
#pragma once

#include "engine/scene/Component.h"

class ShieldController : public Component {
    COMPONENT(ShieldController, Component)

public:
    void Install(float secondsToRebuild);
    void SetUpBreakShield();
    void SetUpCreateShieldAgain();
    void PauseCreateShieldAgain() { canCreateShieldAgain = false; }
    void ResumeCreateShieldAgain() { canCreateShieldAgain = true; }

    bool IsBreaking() const { return actionBreakShield.IsRunning(); }

    bool canProtect = false;

private:
    Routine Break();
    Routine Rebuild();

    bool isInstalled = false;
    bool canCreateShieldAgain = true;
    float timeDelayToCreateShieldAgain = 0;
    RoutineHandle actionCreateShield;
    RoutineHandle actionBreakShield;
};
