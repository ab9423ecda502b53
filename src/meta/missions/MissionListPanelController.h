// The missions panel of the home stack: the list, Claim All, and the time until the next set of missions.
#pragma once

#include "engine/scene/Template.h"
#include "ui/navigation/PanelController.h"

class MissionListController;
class Text;

class MissionListPanelController : public PanelController {
    COMPONENT(MissionListPanelController, PanelController)

public:
    void PanelWillAppear() override;
    void Refresh();

    // Leaves the panel, after the popups of any levels gained.
    Routine OnClickClaimAll();
    void OnClickExit() { GoBack(); }

private:
    void OnClaimedReward();
    void RefreshMissions();
    Routine CountDown();

    Template missionListPrefab;
    Handle<SceneObject> missionListHolder;
    Handle<SceneObject> buttonClaimAll;
    Handle<SceneObject> panelCountdown;
    Handle<Text> txtCountdown;

    Handle<MissionListController> missionList;
    RoutineHandle countdown;
};
