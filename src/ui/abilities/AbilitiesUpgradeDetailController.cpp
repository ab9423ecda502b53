/*
 * Fills the ability panel from one ability record and switches it between two looks, for sale and
 * maxed, depending on whether the next level has a price. Nothing is bought here: a tap on the
 * button runs OnButtonUpgradeClickCallBack, which must be assigned beforehand, and SetDetail has
 * to be called again to show a changed level. CelebrateUpgrade gives only the feedback.
 */
#include "ui/abilities/AbilitiesUpgradeDetailController.h"

#include "core/widgets/NoticeBadgeController.h"
#include "engine/canvas/controls/Button.h"
#include "engine/scene/Registration.h"
#include "gameplay/field/StaticObj.h"
#include "ui/abilities/AbilityPrices.h"
#include "ui/hangar/HangarDisplay.h"
#include "ui/home/HomeScreenController.h"
#include "ui/home/UpgradeHighlight.h"

REGISTER_COMPONENT(AbilitiesUpgradeDetailController,
                   FIELDS(imgAbility, txtName, txtDescription, txtUpgradeCost, txtCurrentLevel, txtCurrentLevelUnit,
                          txtNextLevel, txtNextLevelUnit, panelNextLevel, txtUpgrade, txtMaxed, imgIconMineral,
                          btnUpgrade),
                   ACTIONS(OnButtonUpgradeClicked));

namespace {
constexpr Vec3 kNoticePosition{0, 400, 0};
}

void AbilitiesUpgradeDetailController::SetDetail(const Zorv_ShipAbilityDetail& ability) {
    ShowTrait(ability.myInfo(), *imgAbility, *txtName, *txtDescription);
    txtCurrentLevel->text = GeneralNumber(ability.GetValueAtLevel(ability.level));
    txtNextLevel->text = GeneralNumber(ability.GetValueAtLevel(ability.level + 1));
    txtCurrentLevelUnit->text = txtNextLevelUnit->text = ability.myInfo()->valueUnit;

    // UpgradePriceOf gives an empty PriceInfo at the top level, and a value of zero is what
    // selects the maxed look. At level 2 the price is entry 2 of upgradePrices, the cost of going
    // to level 3.
    const int upgradeCost = UpgradePriceOf(ability).value;
    const bool isForSale = upgradeCost != 0;
    txtUpgradeCost->text = isForSale ? StaticObj::convertMoneyToLocalLocale(upgradeCost) : "";
    btnUpgrade->interactable = isForSale;
    panelNextLevel->SetActive(isForSale);
    imgIconMineral->SetActive(isForSale);
    txtUpgrade->SetActive(isForSale);
    txtMaxed->SetActive(!isForSale);
    NoticeBadgeController::SetBadgeOnPanel(btnUpgrade->Object(), CanAffordUpgrade(ability));
}

void AbilitiesUpgradeDetailController::CelebrateUpgrade() {
    HomeScreenController::Instance()->ShowNotice("Upgrade Successful", Object(), kNoticePosition, true);
    UpgradeHighlight::PlayOn(btnUpgrade->Object());
}
