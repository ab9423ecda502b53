// One row of the mission panel: a mission's description, progress and rewards.
#pragma once

#include <vector>

#include "engine/scene/Template.h"

class Image;
class RewardCellController;
class Text;
struct Zorv_MissionDetail;

class Panel_GamePlayMission : public Component {
    COMPONENT(Panel_GamePlayMission, Component)

public:
    void Show(const Zorv_MissionDetail& data);

private:
    Handle<Text> textDescription;
    Handle<Image> imageProgress;
    Handle<Text> textProgress;
    Template rewardTemplate;
    Handle<SceneObject> rewardContainer;

    std::vector<Handle<RewardCellController>> rewards;
};
