// One row of the missions panel: the battle's view of a mission, with a Claim button or the mark of a claimed one.
#pragma once

#include <memory>

#include "gameplay/tutorial/Panel_GamePlayMission.h"

class Button;

class MissionListItemController : public Panel_GamePlayMission {
    COMPONENT(MissionListItemController, Panel_GamePlayMission)

public:
    void SetData(std::shared_ptr<Zorv_MissionDetail> mission);
    void OnClaimClick() { onClaimClick(data); }

    Callback<std::shared_ptr<Zorv_MissionDetail>> onClaimClick;

private:
    Handle<Button> btnClaim;
    Handle<SceneObject> btnFinished;
    Handle<SceneObject> glow;  // While it can be claimed.

    std::shared_ptr<Zorv_MissionDetail> data;
};
