// The monster of the tutorial's first wave, which paces up and down in the upper field until it is shot.
#pragma once

#include "combat/enemies/monsters/MonsterControler.h"

class WalkingAgent;

class MonsterTutorial1stWaveController : public MonsterControler {
    COMPONENT(MonsterTutorial1stWaveController, MonsterControler)

public:
    // The speed over the ground at which the walk plays at its normal rate.
    static constexpr float animationWalkSpeed = 4.5f;

    using MonsterControler::SetUpHit;
    void SetUpHit(Shape& other) override;

    float moveForwardSpeed = 3;  // Up the screen.
    float moveBackwardSpeed = 3;

protected:
    void SetUpMove() override;

private:
    Routine Pace();
    void Walk(float toZ, float speedOnScreen, float speedOverGround);

    Handle<WalkingAgent> navMeshAgent;
};
