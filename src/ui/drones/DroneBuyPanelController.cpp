/*
 * Introduces a new drone on the sheet inherited from DroneSheet, together with the kind of egg it
 * came from. petDetail is dereferenced without a check, so it must be set before the panel
 * appears.
 */
#include "ui/drones/DroneBuyPanelController.h"

#include "data/DataManager.h"
#include "data/records/Zorv_GameStatisticData.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/scene/Registration.h"
#include "ui/home/HomeScreenController.h"

REGISTER_COMPONENT(DroneBuyPanelController, FIELDS(normalEgg, specialEgg), ACTIONS(OnButtonOkClicked));

namespace {
constexpr int kKindsKnownAtLoginReminder = 2;
}

void DroneBuyPanelController::PanelWillAppear() {
    DroneSheet::PanelWillAppear();
    UpdateUI();
}

void DroneBuyPanelController::UpdateUI() {
    Describe(*petDetail);
    // Describe writes the bare name to txtName, so the numbered title has to come after it.
    txtName->text = fmt::format("Drone #{}- {}", static_cast<int>(petDetail->nameOfPet), petDetail->myInfo()->myName);
    normalEgg->SetActive(!isSpecialEgg);
    specialEgg->SetActive(isSpecialEgg);
}

void DroneBuyPanelController::OnClosing() {
    // The match is exact: closing the panel with one or three kinds unlocked shows no reminder.
    if (Profile().gameStatisticData().numberOfPetUnlocked == kKindsKnownAtLoginReminder) {
        HomeScreenController::Instance()->ShowLoginReminder();
    }
}
