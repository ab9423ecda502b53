// A supply crate: an obstacle that holds the spread gun in the tutorial, a vehicle when one is due, and otherwise
// something from its drop table.
#pragma once

#include "combat/enemies/obstacles/ObstacleController.h"

class CrateBoxController : public ObstacleController {
    COMPONENT(CrateBoxController, ObstacleController)

public:
    std::vector<Template> vehicleItems;
    Template spreadGunTemplate;

protected:
    void DropItem() override;
};
