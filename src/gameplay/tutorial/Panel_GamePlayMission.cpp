#include "gameplay/tutorial/Panel_GamePlayMission.h"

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
    imageProgress->fillAmount =
        data.IsComplete() ? 1 : static_cast<float>(data.currentValue) / static_cast<float>(data.valueTarget);

    while (rewards.size() < data.rewards.size()) {
        rewards.push_back(&rewardTemplate.Make<RewardCellController>(rewardContainer));
    }
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        rewards[i]->SetActive(i < data.rewards.size());
        if (i < data.rewards.size()) rewards[i]->SetData(data.rewards[i]);
    }
}
