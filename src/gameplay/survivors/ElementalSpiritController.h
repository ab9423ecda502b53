// An extra fighter that ship 06 summons: parked below the field, it flies to a place of the ship's formation, fires for
// a set time, and vanishes back to where it was parked.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Template.h"

class IGunController;

class ElementalSpiritController : public Component {
    COMPONENT(ElementalSpiritController, Component)

public:
    enum class State { none, intro, fire, disappear };
    // The formation's places, shared with the ship. True is free.
    using Places = std::shared_ptr<std::vector<bool>>;

    // Only the first call counts. Positions are points of the field, x and z; the spirit keeps its height.
    void Install(Vec2 startPosition, float bulletDamage, float firingTime);
    // Takes that place, giving up any that it held. With no places it just flies to the destination.
    void SetUpIntro(Places places, int placeIndex, Vec2 destination);
    void SetUpFire();
    void SetUpDisappear();

    State CurrentState() const { return state; }

    std::vector<Handle<IGunController>> gunController;

private:
    void Enter(State next);
    void FreePlace();
    Vec3 AtOwnHeight(Vec2 fieldPoint) const;

    Template effectDisappear;

    State state = State::none;
    Places parternCanPut;
    int currentIndexPartern = 0;
    float timeShot = 0;
    Vec2 posStart{0};
    bool isInstalled = false;
};
