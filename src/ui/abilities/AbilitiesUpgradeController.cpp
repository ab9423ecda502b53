/*
 * Shows the current ship's bullet element and a row for each of its abilities, and carries out the
 * upgrades. A row reports its index, which is kept as the selection while the detail panel is
 * open; that panel's button then leads to UpgradeSelectedAbility. Each change, of level or of
 * element, ends in UpdateUI, which redraws everything from the profile.
 */
#include "ui/abilities/AbilitiesUpgradeController.h"

#include <algorithm>

#include "core/application/ApplicationManager.h"
#include "core/audio/AudioManager.h"
#include "core/lists/FillCells.h"
#include "data/DataManager.h"
#include "data/config/Zorv_GameInfomation.h"
#include "data/records/Zorv_AchievementData.h"
#include "data/records/Zorv_GameStatisticData.h"
#include "engine/scene/Registration.h"
#include "ui/abilities/AbilitiesUpgradeDetailController.h"
#include "ui/abilities/AbilitiesUpgradeRowController.h"
#include "ui/abilities/AbilityPrices.h"
#include "ui/abilities/ElementChangeController.h"
#include "ui/hangar/HangarDisplay.h"
#include "ui/home/HomeScreenController.h"

REGISTER_COMPONENT(AbilitiesUpgradeController,
                   FIELDS(abilityUpgradeDetailPanelPrefab, elementChangePanelPrefab, rowPrefab, rowsContainer,
                          imgElement, txtElementName, txtElementDescription),
                   ACTIONS(OnButtonChangeElementClicked));

namespace {

Zorv_ShipDetail& CurrentShip() { return *Profile().shipData().currentShipDetail(); }

// To be called after the level was raised, and only when that reached the maximum. The finished
// ability is then part of the check below: on a ship with four, finishing the fourth counts once
// for the ability and once for the ship.
void CountFinishedAbility(const Zorv_ShipDetail& ship) {
    using Achievement = Zorv_IAchievementInfo::Type;
    ++Profile().gameStatisticData().totalTimeFullyUpgradedOneAbility;
    Profile().achievementData().AddValueToAchivement(Achievement::FullyUpgradeOneAbility, 1);

    if (!std::ranges::all_of(ship.listAbilitiesDetail, &Zorv_ShipAbilityDetail::isMaxLevel)) return;
    ++Profile().gameStatisticData().totalTimeFullyUpgradedAllAbility;
    Profile().achievementData().AddValueToAchivement(Achievement::FullyUpgradeAllAbility, 1);
}

}  // namespace

void AbilitiesUpgradeController::PanelWillAppear() {
    ClosablePanel::PanelWillAppear();
    UpdateUI();
}

void AbilitiesUpgradeController::UpdateUI() {
    const Zorv_ShipDetail& ship = CurrentShip();
    if (const Zorv_IBulletElementInfo* element = GameInfo().GetBulletElementInfo(ship.bulletElement)) {
        ShowTrait(element, *imgElement, *txtElementName, *txtElementDescription);
        imgElement->sprite = element->myAvatarRaw;
    }

    int index = 0;
    FillCells(rowControllers, rowPrefab, rowsContainer, ship.listAbilitiesDetail,
              [&](AbilitiesUpgradeRowController& row, const Zorv_ShipAbilityDetail& ability) {
                  // The index is the ability's place in listAbilitiesDetail, and comes back in
                  // OnUpgradeAbilityClicked to find it again.
                  row.setDetail(index++, ability, {this, &Self::OnUpgradeAbilityClicked});
              });
    if (detailPanel && detailPanel->IsActive()) UpdateAbilityDetailPanel();
}

void AbilitiesUpgradeController::UpdateAbilityDetailPanel() {
    detailPanel->SetDetail(CurrentShip().listAbilitiesDetail.at(selectedAbilityIndex));
}

void AbilitiesUpgradeController::OnUpgradeAbilityClicked(int index) {
    // Must be set before the panel is filled, as UpdateAbilityDetailPanel reads it.
    selectedAbilityIndex = index;
    ModalChild(detailPanel, abilityUpgradeDetailPanelPrefab).OnButtonUpgradeClickCallBack = {
        this, &Self::UpgradeSelectedAbility};
    UpdateAbilityDetailPanel();
    PresentPanel(*detailPanel);
}

void AbilitiesUpgradeController::OnButtonChangeElementClicked() {
    ModalChild(elementPanel, elementChangePanelPrefab).DidChangeElement = {this, &Self::UpdateUI};
    PresentPanel(*elementPanel);
}

void AbilitiesUpgradeController::UpgradeSelectedAbility() {
    Zorv_ShipDetail& ship = CurrentShip();
    Zorv_ShipAbilityDetail& ability = ship.listAbilitiesDetail.at(selectedAbilityIndex);
    if (!CanAffordUpgrade(ability)) return HomeScreenController::Instance()->PromtForMoreMoney();

    // Paid before the level rises, so the price is taken for the same state of the ability that
    // CanAffordUpgrade has just checked.
    UpgradePriceOf(ability).PayCash();
    ++ability.level;
    // Names the level just reached: an upgrade from 3 to 4 is logged with "level4".
    const std::string abilityId =
        fmt::format("{}_{}_level{}", EnumName(ship.shipType), EnumName(ability.abilityType), ability.level);
    ApplicationManager::LogEvent("vx_ship_upgrade_ability", {{"ability_id", abilityId}});
    AudioManager::PlayConsumeGoldSound();
    if (ability.isMaxLevel()) CountFinishedAbility(ship);

    HomeScreenController::Instance()->UpdatePlayerInfo();
    // Also refills the open detail panel, so the celebration plays over the new level.
    UpdateUI();
    detailPanel->CelebrateUpgrade();
}
