/*
 * Shows the profile's achievements through a scrolling list that asks for each row by index. An
 * index refers to the order left by the last sort, which is done on the profile's list itself, so
 * a change of that list needs a new DoUpdate.
 */
#include "meta/achievements/AchievementListController.h"

#include <algorithm>

#include "core/lists/ScrollViewOptimizer.h"
#include "data/DataManager.h"
#include "data/records/Zorv_AchievementData.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/scene/Registration.h"
#include "meta/achievements/AchievementClaim.h"
#include "meta/achievements/AchievementListItemController.h"

REGISTER_COMPONENT(AchievementListController, FIELDS(scrollRectOptimizer, buttonClaimAll, leaveDelay),
                   ACTIONS(OnClickButtonClaimAll, OnClickButtonBack));

namespace {
Zorv_AchievementData::List& Achievements() { return Profile().achievementData().listGlobalAchievement; }
}  // namespace

void AchievementListController::PanelWillAppear() {
    Base::PanelWillAppear();
    scrollRectOptimizer->onChange.Add({this, &Self::OnItemChange});
    DoUpdate();
}

void AchievementListController::DoUpdate() {
    Log::Info("Update");
    // Set before the layout, which depends on whether the button is there.
    buttonClaimAll->SetActive(Profile().achievementData().HasClaimable());
    Canvas::LayOut(Object());  // The list takes the button's room.
    // A stable sort keeps achievements that compare equal in their former order.
    std::ranges::stable_sort(Achievements(), Zorv_AchievementDetailComparer{});
    scrollRectOptimizer->ScrollRect().ScrollToStart();
    scrollRectOptimizer->BeginUpdate(static_cast<int>(Achievements().size()));
}

void AchievementListController::OnItemChange(SceneObject& item, int index) {
    item.Require<AchievementListItemController>().SetAchievementDetail(Achievements().at(index));
}

Routine AchievementListController::OnClickButtonClaimAll() {
    // A second tap during the leave delay, with everything claimed, ends here instead of going
    // back twice.
    if (!Profile().achievementData().HasClaimable()) co_return;
    // Needs no filter, as ClaimAchievement refuses those that aren't claimable.
    for (const auto& achievement : Achievements()) ClaimAchievement(*achievement);
    ShowAchievementsClaimed();
    co_await Seconds(leaveDelay);
    OnClickButtonBack();
}
