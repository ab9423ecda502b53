/*
 * Binds a row to one mission and sets its button, mark and glow from the mission's state; a click
 * hands the same mission to the list.
 */
#include "meta/missions/MissionListItemController.h"

#include "data/records/Zorv_MissionData.h"
#include "engine/canvas/controls/Button.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(MissionListItemController, FIELDS(btnClaim, btnFinished, glow), ACTIONS(OnClaimClick));

void MissionListItemController::SetData(std::shared_ptr<Zorv_MissionDetail> mission) {
    data = std::move(mission);
    Show(*data);
    btnFinished->SetActive(data->isReceived);
    btnClaim->SetActive(!data->isReceived);
    // An unfinished mission keeps its button in view, but it can't be pressed.
    btnClaim->interactable = data->IsClaimable();
    glow->SetActive(data->IsClaimable());
}
