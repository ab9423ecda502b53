// The three powers in which the ship cannot die. The hyper dash (an item) and the super hyper dash (a consumable) rush
// the field past inside the speed-up aura, whose closing animation ends them. The final dash (a consumable) puts off a
// death for a few seconds.
#pragma once

#include "combat/ship/ShipPart.h"
#include "combat/ship/TimedPower.h"
#include "engine/scene/Template.h"

class FinalDashBarController;
class SpeedUpAuraControler;

class ShipDashes : public ShipPart {
    COMPONENT(ShipDashes, ShipPart)

public:
    // Once the pets' abilities are in place.
    void Install();
    bool IsSpeedingUp() const { return isUsingSpeedUpItem() || isUsingSuperHyperDash(); }
    bool IsDashing() const { return IsSpeedingUp() || isUsingFinalDash(); }
    // Breaks off whichever is on, when the ship dies.
    void Abort();

    void UsingSpeedUpItem();
    void StopUsingSpeedUpItem();
    bool isUsingSpeedUpItem() const { return hyperDash.IsOn(); }
    float timeUseHyperDash() const;

    bool CanUseSuperHyperDash() const;
    void UsingSuperHyPerDash();
    void StopUsingSuperHyPerDash();
    bool isUsingSuperHyperDash() const { return isSuperHyperDashOn; }
    int timeUseSuperHyperDash() const;

    // Once in a battle.
    bool CanUseFinalDash() const { return canUseFinalDash; }
    void UsingFinalDash();
    void StopUsingFinalDash();
    bool isUsingFinalDash() const { return finalDash.IsOn(); }
    float timeUseFinalDash() const;

    void OnDestroy() override;

private:
    SpeedUpAuraControler& SpeedUpAura() const;
    bool IsAuraClosing() const;
    void SetUpExplodeSpeedUpAura();
    void BeginSpeedUp();
    void EndSpeedUp();

    Routine WaitIntroFinishAndStartShot();
    Routine CountSuperHyperDash();
    void AddCountTimeUseSuperHyperDash();
    Routine ShowFinalDashTime();

    Template finalDashBarTemplate;

    TimedPower hyperDash;
    Vec2 savedMagnetSize{0};
    RoutineHandle waitingToFire;

    bool isSuperHyperDashOn = false;
    int countTimeUseSuperHyperDash = 0;  // Whole seconds.

    TimedPower finalDash;
    bool canUseFinalDash = true;
    Handle<FinalDashBarController> finalDashBarController;
};
