// The modal panel in which a bought egg hatches and the new drone is introduced. The drone hangar presents it.
#pragma once

#include "data/records/Zorv_PetData.h"
#include "ui/drones/DroneSheet.h"

class DroneBuyPanelController : public DroneSheet {
    COMPONENT(DroneBuyPanelController, DroneSheet)

public:
    void PanelWillAppear() override;
    void OnButtonOkClicked() { OnButtonCloseClicked(); }

    // Set both before presenting it.
    Zorv_PetData::Pet petDetail;
    bool isSpecialEgg = false;

private:
    void UpdateUI();
    void OnClosing() override;

    Handle<SceneObject> normalEgg, specialEgg;
};
