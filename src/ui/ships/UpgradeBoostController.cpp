/*
 * Lists the profile's boosts as rows and sells their levels. UpdateUI fills the rows and hands
 * each one a callback; a click passes the row back to OnUpgradeClicked, which finds the boost
 * through the row's stored type, takes the payment, raises the level and fills the rows again.
 */
#include "ui/ships/UpgradeBoostController.h"

#include "core/application/ApplicationManager.h"
#include "core/lists/FillCells.h"
#include "data/DataManager.h"
#include "data/config/PriceInfo.h"
#include "data/records/BoostData.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/scene/Registration.h"
#include "ui/home/HomeScreenController.h"
#include "ui/home/UpgradeHighlight.h"
#include "ui/ships/UpgradeTrackView.h"

REGISTER_COMPONENT(UpgradeBoostRowController, FIELDS(imgIcon, txtName, txtDescription, track),
                   ACTIONS(OnBtnUpgradeClick));
REGISTER_COMPONENT(UpgradeBoostController, FIELDS(rowContainer, rowTemplate, noticePosition),
                   ACTIONS(OnButtonCloseClicked));

void UpgradeBoostRowController::SetData(const BoostItemData& boost,
                                        Callback<UpgradeBoostRowController&> onUpgradeClicked) {
    type = boost.type;
    OnUpgradeClicked = onUpgradeClicked;

    const BoostItemInfo& info = *boost.info();
    imgIcon->sprite = info.icon;
    txtName->text = info.boostName;
    txtDescription->text = info.boostDescription;
    // The number of prices is also the top level: with 5 prices, a boost at level 2 shows "Lv
    // 2/5". The price is not asked for once the level is maxed.
    track->Show(boost.level, std::ssize(info.upgradePrices), boost.isLevelMaxed() ? 0 : boost.upgradePrice());
}

BoostItemData& UpgradeBoostRowController::data() const { return *Profile().boostData().GetBoost(type); }

void UpgradeBoostController::PanelWillAppear() {
    Base::PanelWillAppear();
    UpdateUI();
}

void UpgradeBoostController::UpdateUI() {
    FillCells(rowControllers, rowTemplate, rowContainer, Profile().boostData().boostItemDatas,
              [this](UpgradeBoostRowController& row, const BoostItemData& boost) {
                  row.SetData(boost, {this, &Self::OnUpgradeClicked});
              });
}

void UpgradeBoostController::OnUpgradeClicked(UpgradeBoostRowController& row) {
    BoostItemData& boost = row.data();
    HomeScreenController& home = *HomeScreenController::Instance();
    // A maxed boost leaves before its price is looked up or a payment is tried.
    if (boost.isLevelMaxed() || !home.PayOrPrompt({PriceInfo::Currency::Mineral, boost.upgradePrice()})) return;

    ApplicationManager::LogEvent("vx_ship_upgrade_boost");
    ++boost.level;
    // Refills every row, not just the clicked one, because the gold spent can change which other
    // upgrades are affordable and so their badges.
    UpdateUI();
    home.UpdatePlayerInfo();
    home.ShowNotice("Upgrade Successful", Object(), noticePosition, true);
    UpgradeHighlight::PlayOn(*row.track->btnUpgrade);
}
