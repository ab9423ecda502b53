/*
 * Draws whichever achievement the list hands to the row, setting every text, button and mark anew
 * so that nothing of the former one remains. Claiming happens in the details popup; the row waits
 * for that to close and then has the list updated.
 */
#include "meta/achievements/AchievementListItemController.h"

#include "data/records/Zorv_AchievementData.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/scene/Registration.h"
#include "meta/achievements/AchievementDetailsManager.h"
#include "meta/achievements/AchievementListController.h"

REGISTER_COMPONENT(AchievementListItemController,
                   FIELDS(TextName, TextDescription, ButtonReceive, ButtonView, markComplete, markReceived, glow,
                          listController),
                   ACTIONS(OnClickButtonView, OnClickButtonReceive));

void AchievementListItemController::SetAchievementDetail(std::shared_ptr<Zorv_AchievementDetail> detail) {
    achievementDetail = std::move(detail);
    DoRefresh();
}

void AchievementListItemController::DoRefresh() {
    const bool isComplete = achievementDetail->IsComplete();
    TextName->text = achievementDetail->myInfo()->myName;
    TextDescription->text = achievementDetail->myInfo()->myDescription;
    // Just one of the two buttons shows: this one when complete, the other until then. Once
    // received, it stays visible but can't be pressed.
    ButtonReceive->SetActive(isComplete);
    ButtonReceive->interactable = !achievementDetail->isReceived;
    ButtonView->SetActive(!isComplete);
    markComplete->SetActive(isComplete);
    markReceived->SetActive(achievementDetail->isReceived);
    glow->SetActive(achievementDetail->IsClaimable());
}

void AchievementListItemController::OnClickButtonView() { AchievementDetailsManager::DoShow(achievementDetail); }

Routine AchievementListItemController::OnClickButtonReceive() {
    const auto shown = achievementDetail;  // A list that is still gliding may hand this row another one meanwhile.
    co_await AchievementDetailsManager::DoShow(shown);
    // The popup claims on this same shared object, so its flag tells the outcome. Closing without
    // a claim leaves the list's order and scroll position alone.
    if (shown->isReceived) listController->DoUpdate();
}
