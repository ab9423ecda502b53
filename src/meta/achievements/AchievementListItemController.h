// One recycled row of the achievement list. Both of its buttons open the details popup.
#pragma once

#include <memory>

#include "engine/scene/Component.h"

class AchievementListController;
class Button;
class Text;
struct Zorv_AchievementDetail;

class AchievementListItemController : public Component {
    COMPONENT(AchievementListItemController, Component)

public:
    void SetAchievementDetail(std::shared_ptr<Zorv_AchievementDetail> detail);
    void DoRefresh();

    void OnClickButtonView();
    Routine OnClickButtonReceive();

private:
    Handle<Text> TextName, TextDescription;
    Handle<Button> ButtonReceive, ButtonView;
    Handle<SceneObject> markComplete, markReceived, glow;
    Handle<AchievementListController> listController;

    std::shared_ptr<Zorv_AchievementDetail> achievementDetail;
};
