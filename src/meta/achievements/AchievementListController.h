// The achievement list of the home stack, claimable ones first. Pushed by the league home and by the upgrade toast.
#pragma once

#include "core/popups/BaseManager.h"
#include "ui/navigation/PanelController.h"

class ScrollViewOptimizer;

class AchievementListController : public PanelController {
    COMPONENT(AchievementListController, PanelController)

public:
    void PanelWillAppear() override;
    // Sorts the profile's own list, and shows it from the top.
    void DoUpdate();

    // Then leaves the panel.
    Routine OnClickButtonClaimAll();
    void OnClickButtonBack() { GoBack(); }

private:
    void OnItemChange(SceneObject& item, int index);

    Handle<ScrollViewOptimizer> scrollRectOptimizer;
    Handle<SceneObject> buttonClaimAll;
    float leaveDelay = 0.1f;  // Seconds after Claim All.
};

// For scenes without a panel stack.
class AchievementListManager : public BaseManager<AchievementListManager, AchievementListController> {};
