// The pets that do more than fire. Their values for each level are in their configuration, where the hangar reads them.
#pragma once

#include "combat/pets/PetController.h"

// Throws items.
class Pet029Controller : public PetController {
    COMPONENT(Pet029Controller, PetController)

    void InstallMore() override;
};

// Fires in the ship's element.
class MimicPetController : public PetController {
    COMPONENT(MimicPetController, PetController)

    void InstallMore() override;
};

// Shields the ship.
class Pet032Controller : public PetController {
    COMPONENT(Pet032Controller, PetController)

    void InstallMore() override;

    Handle<ShieldController> shield;
};

// Makes one of the ship's power-ups last longer.
class LearnerPetController : public PetController {
    COMPONENT(LearnerPetController, PetController)

    void InstallMore() override;
};
