// The day-by-day login calendar (Home/Extras/DailyCalendar). The league's daily reward has taken its place, so only a
// developer scene shows it.
#pragma once

#include <vector>

#include "ui/navigation/PanelController.h"

class Button;
class Image;
class Text;
struct Zorv_DailyRewardDetail;

// One day.
class DailyReward_PanelRewardDetail_Controller : public Component {
    COMPONENT(DailyReward_PanelRewardDetail_Controller, Component)
public:
    void InitData(const Zorv_DailyRewardDetail& detail);
    void RefreshData();
    void OnClickGet();

private:
    Zorv_DailyRewardDetail& dailyRewardDetail() const;

    Handle<Text> txtTitle, txtRewardInfo;
    Handle<Image> imgIcon;
    Handle<Button> btnGet;
    Handle<SceneObject> btnComplete;

    int indexReward = 0;
};

class DailyRewardPanelController : public PanelController {
    COMPONENT(DailyRewardPanelController, PanelController)
public:
    void PanelWillAppear() override;

private:
    Handle<SceneObject> rowContainer;
    Template rowTemplate;

    std::vector<Handle<DailyReward_PanelRewardDetail_Controller>> listPanelRewardDetail;
};
