// One reward as its item's icon and a quantity (Core/RewardCell), for the popups that hand rewards out.
#pragma once

#include "engine/scene/Component.h"

class Image;
class Text;
struct Zorv_RewardDetail;

class RewardCellController : public Component {
    COMPONENT(RewardCellController, Component)

public:
    void SetData(const Zorv_RewardDetail& reward);

    Handle<Image> imgReward;
    Handle<Text> txtQuantity;
};
