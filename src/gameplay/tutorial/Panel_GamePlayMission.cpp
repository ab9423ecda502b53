/*
 * Fills one row from a mission record: its texts, its progress bar and a cell for each reward.
 */
#include "gameplay/tutorial/Panel_GamePlayMission.h"

#include "core/lists/FillCells.h"
#include "core/widgets/RewardCellController.h"
#include "data/records/Zorv_MissionData.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(Panel_GamePlayMission,
                   FIELDS(textDescription, imageProgress, textProgress, rewardTemplate, rewardContainer));

void Panel_GamePlayMission::Show(const Zorv_MissionDetail& data) {
    textDescription->SetText(data.GetDescription());
    textProgress->SetText(fmt::format("{} / {}", data.currentValue, data.valueTarget));
    // A complete mission fills the bar without dividing; otherwise 3 of 12 gives 0.25. The casts
    // keep whole numbers from dividing down to 0.
    imageProgress->fillAmount =
        data.IsComplete() ? 1 : static_cast<float>(data.currentValue) / static_cast<float>(data.valueTarget);

    FillCells(rewards, rewardTemplate, rewardContainer, data.rewards, &RewardCellController::SetData);
}
