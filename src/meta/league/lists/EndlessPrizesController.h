// The top league's weekly prizes: a panel of the home stack that lists the tiers and glides to the player's.
#pragma once

#include "data/config/GlobalPrizeInfo.h"
#include "ui/navigation/PanelController.h"

class Image;
class RewardCellController;
class ScrollViewOptimizer;
class Text;

// One tier, in the list and in last week's result.
class EndlessPrizeItemController : public Component {
    COMPONENT(EndlessPrizeItemController, Component)
public:
    // Without a tier it says that there is no prize.
    void SetData(const GlobalPrizeInfo* info, bool isMe);

private:
    Handle<SceneObject> panelNoreward, panelMain, highlight;
    Handle<Image> imgBackground, imgPrize;
    Handle<Text> txtTop, txtScore;
    Handle<SceneObject> rewardCellContainer;
    Template rewardCellPrefab;

    std::vector<Handle<RewardCellController>> rewardCells;
};

class EndlessPrizesController : public PanelController {
    COMPONENT(EndlessPrizesController, PanelController)
public:
    void OnClickExit() { GoBack(); }

    void PanelWillAppear() override;
    void PanelDidAppear() override;

    GlobalPrize currentPrize = GlobalPrize::None;  // Set before the push.

private:
    void OnItemChange(SceneObject& row, int index);
    float CalculatePlayerPosition() const;

    Handle<ScrollViewOptimizer> scrollOptimizer;
};
