/*
 * Shows the daily rewards as rows and lets the player collect them. The panel makes rows as they
 * are needed and fills the same ones again at later appearances. A row keeps only its day's index
 * and looks the record up in the profile each time, so its buttons follow the current state.
 */
#include "ui/extras/DailyRewardPanelController.h"

#include "data/DataManager.h"
#include "data/records/Zorv_DailyRewardData.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(DailyReward_PanelRewardDetail_Controller,
                   FIELDS(txtTitle, imgIcon, txtRewardInfo, btnGet, btnComplete), ACTIONS(OnClickGet));
REGISTER_COMPONENT(DailyRewardPanelController, FIELDS(rowContainer, rowTemplate));

void DailyReward_PanelRewardDetail_Controller::InitData(const Zorv_DailyRewardDetail& detail) {
    indexReward = detail.indexReward;
    const Zorv_RewardDetail& reward = *detail.rewardDetail();
    txtTitle->text = fmt::format("Day {}", indexReward + 1);
    imgIcon->sprite = reward.myInfo()->icon;
    txtRewardInfo->text = fmt::format("{} {}", reward.quantity, reward.myInfo()->nameInGame);
    RefreshData();
}

void DailyReward_PanelRewardDetail_Controller::RefreshData() {
    // A received day shows only the mark; any other shows the button, which can be pressed only if
    // the reward can be collected now.
    const Zorv_DailyRewardDetail& day = dailyRewardDetail();
    btnGet->SetActive(!day.isReceived);
    btnGet->interactable = day.canRecieveReward();
    btnComplete->SetActive(day.isReceived);
}

void DailyReward_PanelRewardDetail_Controller::OnClickGet() {
    dailyRewardDetail().RecieveReward();
    RefreshData();
}

Zorv_DailyRewardDetail& DailyReward_PanelRewardDetail_Controller::dailyRewardDetail() const {
    // Relies on each record's indexReward being its position in this list.
    return Profile().dailyReward().listDailyRewardDetail.at(indexReward);
}

void DailyRewardPanelController::PanelWillAppear() {
    Base::PanelWillAppear();
    const auto& days = Profile().dailyReward().listDailyRewardDetail;
    // Stops at the first day without a reward, which InitData could not dereference; days after it
    // get no row even if they have one.
    for (size_t i = 0; i < days.size() && days[i].rewardDetail(); ++i) {
        if (i == listPanelRewardDetail.size()) {
            listPanelRewardDetail.push_back(&rowTemplate.Make<DailyReward_PanelRewardDetail_Controller>(rowContainer));
        }
        listPanelRewardDetail[i]->InitData(days[i]);
    }
}
