// The chain of rescued survivors that walks behind the ship, which holds it as `droneGroup`.
#pragma once

#include <vector>

#include "engine/scene/Template.h"

class Survivor;

class SurvivorGroup : public Component {
    COMPONENT(SurvivorGroup, Component)

public:
    // Rescues a survivor of the collectable drone's type, unless the chain is full.
    void CreateDrone(int templateIndex);
    void DestroyDrone(int index);
    // With the ship.
    void KillAllDrones();
    // For the time of a hyper dash.
    void HideAllDrones();
    void ShowAllDrones();
    // A dying survivor calls this, and the chain closes up.
    void OnDestroyedDrone(Survivor& survivor);

    std::vector<Handle<Survivor>> listDrone;  // Nearest to the ship first.
    std::vector<Template> listTemplateDrone;
    int limitDroneAmount = 0;

private:
    void Relink();
    void ReportAmount() const;
};
