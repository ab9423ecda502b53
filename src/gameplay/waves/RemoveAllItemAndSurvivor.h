// A designers' clean-up tool: strips gun pick-ups, collectable drones and crates from the patterns it lists.
#pragma once

#include <vector>

#include "engine/scene/Template.h"

class WavePatternController;

class RemoveAllItemAndSurvivor : public Component {
    COMPONENT(RemoveAllItemAndSurvivor, Component)

public:
    void Remove();

private:
    bool IsUnwanted(Template entry) const;

    std::vector<Handle<WavePatternController>> wavePatternControllers;
    Template crateBox;
};
