// What a lethal contact does to the ship: nothing, a broken shield, the offer of a final dash, or its death and the
// loss of the battle. The ship has no hit points to lose. Contacts come from its PcPlayerCheckCollider.
#pragma once

#include <vector>

#include "combat/ship/ShipPart.h"
#include "engine/scene/Template.h"

class ShieldController;

struct EffectOfPcPlayer {
    Template effHitTemplate;
    Template effDieTemplate;
    Template effBreakShieldTemplate;
};
BOOST_DESCRIBE_STRUCT(EffectOfPcPlayer, (), (effHitTemplate, effDieTemplate, effBreakShieldTemplate))

class ShipHits : public ShipPart {
    COMPONENT(ShipHits, ShipPart)

public:
    bool CanDie() const;
    bool CanProtectedByShield(bool protectAndBreakShield);

    // A meteor as the killer throws the wreck at the camera.
    void SetUpHit(const Shape* killer = nullptr);
    void SetUpDie(const Shape* killer = nullptr);
    // The player leaves the battle: nothing can prevent this death.
    void SetUpForcedDie();

    // The ship is immortal too once the battle has ended, and just after a shield has broken.
    bool isImmortal = false;
    bool forceDie = false;  // The next death ignores immortality and shields.
    std::vector<Handle<ShieldController>> shields;
    EffectOfPcPlayer effect;

private:
    bool IsImmortalNow() const;
    void Die(bool byMeteor);
    Routine DoActionWaitAndAskForUsingFinalDash(float seconds);

    RoutineHandle askingForFinalDash;
};
