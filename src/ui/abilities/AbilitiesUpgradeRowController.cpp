/*
 * Draws one ability as a row and reports a tap by the index it was given, not by the ability
 * itself. setDetail must run before the first tap, since it stores both the index and the callback
 * that OnBtnUpgradeClick uses.
 */
#include "ui/abilities/AbilitiesUpgradeRowController.h"

#include "core/widgets/NoticeBadgeController.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/scene/Registration.h"
#include "ui/abilities/AbilityPrices.h"

REGISTER_COMPONENT(AbilitiesUpgradeRowController,
                   FIELDS(imgAbilityType, txtName, txtCoin, btnUpgrade, txtNext, imgMineral, txtLevelMaxed, imgLevels,
                          levelUpgraded, levelUnUpgraded),
                   ACTIONS(OnBtnUpgradeClick));

void AbilitiesUpgradeRowController::setDetail(int abilityIndex, const Zorv_ShipAbilityDetail& ability,
                                              Callback<int> onClicked) {
    index = abilityIndex;
    OnAbilitiesUpgradeClicked = std::move(onClicked);
    imgAbilityType->sprite = ability.myInfo()->myAvatar;
    txtName->text = ability.myInfo()->myName;
    // The number of pips comes from imgLevels, not from the ability: at level 2 with five pips, 0
    // and 1 get levelUpgraded and 2 to 4 get levelUnUpgraded.
    for (int pip = 0; pip < std::ssize(imgLevels); ++pip) {
        imgLevels[pip]->sprite = pip < ability.level ? levelUpgraded : levelUnUpgraded;
    }

    const bool isLevelMaxed = ability.isMaxLevel();
    txtCoin->text = std::to_string(UpgradePriceOf(ability).value);
    txtCoin->SetActive(!isLevelMaxed);
    txtNext->SetActive(!isLevelMaxed);
    imgMineral->SetActive(!isLevelMaxed);
    txtLevelMaxed->SetActive(isLevelMaxed);
    NoticeBadgeController::SetBadgeOnPanel(*btnUpgrade, CanAffordUpgrade(ability));
}
