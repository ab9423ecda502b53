// The popup with one achievement's progress and reward, where a completed one is claimed. Opened from the list's rows,
// and at the end of a battle for each achievement completed in it.
#pragma once

#include <memory>

#include "core/popups/AnimatedPopup.h"
#include "core/popups/BaseManager.h"

class Button;
class Image;
class Text;
struct Zorv_AchievementDetail;

class AchievementDetailsController : public AnimatedPopup {
    COMPONENT(AchievementDetailsController, AnimatedPopup)

public:
    void SetData(std::shared_ptr<Zorv_AchievementDetail> detail);
    void DoRefresh();

    void OnClickButtonReceve();
    void OnClickButtonClose() { Close(); }

private:
    Handle<Image> ImageExpProgess;
    Handle<Text> TextProgress, TextName, TextDescription, TextRewardValue, TextScoreValue;
    Handle<Button> ButtonReceive;
    Handle<SceneObject> rays;  // Behind the trophy of a completed one.

    std::shared_ptr<Zorv_AchievementDetail> achievementDetail;
};

class AchievementDetailsManager : public BaseManager<AchievementDetailsManager, AchievementDetailsController> {
public:
    // Ends when the popup has closed.
    static RoutineHandle DoShow(std::shared_ptr<Zorv_AchievementDetail> detail);
};
