/*
 * Showing hands the achievement to the controller and then opens it, in that order, because the
 * redraw that comes with the data reads it straight away. A claim that succeeds plays its sound,
 * updates the wallet and closes the popup.
 */
#include "meta/achievements/AchievementDetailsManager.h"

#include "data/Arithmetic.h"
#include "data/records/Zorv_AchievementData.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/scene/Registration.h"
#include "meta/achievements/AchievementClaim.h"

REGISTER_COMPONENT(AchievementDetailsController,
                   FIELDS(ImageExpProgess, TextProgress, TextName, TextDescription, TextRewardValue, TextScoreValue,
                          ButtonReceive, rays),
                   ACTIONS(OnClickButtonReceve, OnClickButtonClose));

void AchievementDetailsController::SetData(std::shared_ptr<Zorv_AchievementDetail> detail) {
    achievementDetail = std::move(detail);
    DoRefresh();
}

// Dereferences the achievement, so SetData has to have stored one first.
void AchievementDetailsController::DoRefresh() {
    const Zorv_IAchievementInfo& info = *achievementDetail->myInfo();
    const float progress = achievementDetail->GetProgess();
    TextName->text = info.myName;
    TextDescription->text = info.myDescription;
    ImageExpProgess->fillAmount = progress;
    // Progress is a fraction: 0.5 shows 50%. A tie goes to the even number, so 0.125 shows 12%.
    TextProgress->text = fmt::format("{}%", RoundHalfToEven(progress * 100));
    TextRewardValue->text = info.descriptionReward;
    TextScoreValue->text = "0 Pts";
    ButtonReceive->interactable = achievementDetail->IsClaimable();
    rays->SetActive(achievementDetail->IsComplete());
}

void AchievementDetailsController::OnClickButtonReceve() {
    // On a refusal nothing was granted, so the popup stays open without a sound.
    if (!ClaimAchievement(*achievementDetail)) return;
    Log::Info(">>> Achievement Recieve Reward");
    ShowAchievementsClaimed();
    ForceClose();
}

RoutineHandle AchievementDetailsManager::DoShow(std::shared_ptr<Zorv_AchievementDetail> detail) {
    Controller().SetData(std::move(detail));
    return Controller().Open();
}
