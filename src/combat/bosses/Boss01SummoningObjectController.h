// What a boss throws: an obstacle that drops to the ground and then rolls down the field.
#pragma once

#include "combat/enemies/obstacles/ObstacleController.h"

class Boss01SummoningObjectController : public ObstacleController {
    COMPONENT(Boss01SummoningObjectController, ObstacleController)

public:
    void Install(int newHpLevel, int newAtkLevel) override;

    float rotationSpeed = 0;  // Degrees a second about the world's X.
    // Relative to the ground, before and after landing. Only Y and Z are used.
    Vec3 flyDownSpeed{0};
    Vec3 flyUpSpeed{0};
    std::vector<Handle<SceneObject>> spriteObjects;  // One of these looks is shown.

protected:
    Routine Move() override;

private:
    void Fly(Vec3 velocity);
};
