/*
 * Rebuilds the strip from the profile at every Fill: the old cells go, and each owned drone that
 * is in neither slot and passes the filter, if there is one, gets a new cell.
 */
#include "ui/drones/SpareDroneList.h"

#include "core/helpers/Transform_Extension.h"
#include "data/DataManager.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/scene/Registration.h"
#include "ui/drones/DronePortrait.h"

REGISTER_COMPONENT(SpareDroneList, FIELDS(petScrollRect, sourcePet, petsContainer, whenEmpty));

void SpareDroneList::Fill(Callback<Zorv_PetData::Pet> onClick, const Filter& isListed) {
    // The old cells have to be gone before the count at the end, which decides whether whenEmpty
    // shows.
    Transform_Extension::ClearChildren(*petsContainer, true);
    const Zorv_PetData& owned = Profile().petData();
    for (int index = 0; index < std::ssize(owned.listPetDetail); ++index) {
        const Zorv_PetData::Pet& drone = owned.listPetDetail[index];
        const bool isEquipped = drone == owned.currentPetOnLeftDetail || drone == owned.currentPetOnRightDetail;
        if (isEquipped || (isListed && !isListed(*drone))) continue;

        auto& cell = sourcePet.Make<DronePanelLayoutElementController>(petsContainer);
        // Numbered by place in the profile's list, so skipped drones leave gaps: with drone 0
        // equipped, the first cell is "row1".
        cell.Object().name = "row" + std::to_string(index);
        cell.Show(drone);
        cell.OnThisCellClicked.Add(onClick);
    }
    whenEmpty->SetActive(petsContainer->ChildCount() == 0);
}
