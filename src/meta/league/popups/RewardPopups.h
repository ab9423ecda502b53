// The league's two gifts: one each day, and one for beating a boss. Both pay as they open, so closing only hides them.
#pragma once

#include <vector>

#include "core/popups/AnimatedPopup.h"
#include "engine/scene/Template.h"

class Image;
class RewardCellController;
class Text;
struct Zorv_RewardDetail;

class RewardPopup : public AnimatedPopup {
    COMPONENT(RewardPopup, AnimatedPopup)
public:
    void OnClickClose() { Close(); }

protected:
    RoutineHandle GrantAndOpen(const std::vector<Zorv_RewardDetail>& rewards);

private:
    Handle<SceneObject> rewardContainer;
    Template rewardPrefab;
    std::vector<Handle<RewardCellController>> rewardCells;
};

class DailyRewardController : public RewardPopup {
    COMPONENT(DailyRewardController, RewardPopup)
public:
    // With the current league's daily rewards. The handle ends when the popup has hidden.
    RoutineHandle DoShow();

private:
    Handle<Text> textName;
    Handle<Image> iconLeague;
};

class LeaguePromotionController : public RewardPopup {
    COMPONENT(LeaguePromotionController, RewardPopup)
public:
    // With the rewards of the league below the current one. The handle ends when the popup has hidden.
    RoutineHandle Show();

private:
    Handle<Text> textReward;
    Handle<Image> iconBoss;
};
