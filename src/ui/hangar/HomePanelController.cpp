/*
 * Keeps the hangar's box, stock figures and badges in step with the profile, and sells consumables
 * and random effects. The box hangs on selectedPowerUpIndex: a tap sets it through SelectPowerUp,
 * and UpdateShipInformation then redraws from it. A purchase pays first, changes the profile next,
 * and ends in FinishPurchase, which redraws again. The start button pays through BattleStarter,
 * then locks the screen until the battle loads. FeatureLocks is called as the panel appears, and
 * calls back for notices and the random effect.
 */
#include "ui/hangar/HomePanelController.h"

#include <algorithm>

#include "core/Constant.h"
#include "core/application/ApplicationManager.h"
#include "core/audio/AudioManager.h"
#include "core/widgets/NoticeBadgeController.h"
#include "core/widgets/PriceTag.h"
#include "data/DataManager.h"
#include "data/config/Zorv_GameInfomation.h"
#include "data/records/Zorv_AchievementData.h"
#include "data/records/Zorv_ConsumableItemData.h"
#include "data/records/Zorv_GameFunctionData.h"
#include "data/records/Zorv_GameStatisticData.h"
#include "data/records/Zorv_ShipData.h"
#include "data/records/Zorv_UserData.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/graphics/CameraView.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Camera.h"
#include "engine/scene/Registration.h"
#include "meta/league/LeagueStatus.h"
#include "ui/abilities/AbilityPrices.h"
#include "ui/hangar/FeatureLocks.h"
#include "ui/hangar/HangarDisplay.h"
#include "ui/home/BattleStarter.h"
#include "ui/home/HomeScreenController.h"
#include "ui/home/UpgradeHighlight.h"

REGISTER_COMPONENT(HomePanelController,
                   FIELDS(shipPanelPrefab, dronesPanelPrefab, abilityPanelPrefab, preview, mask, btnDrone, btnShip,
                          btnPowerUps, txtPowerUpQuantities, imgSelectedPowerUp, imgSelectedPowerUpAnim,
                          txtRandomEffectTitle, randomEffectHighlighter, randomEffectSound, txtUpgradeTitle,
                          txtUpgradeDesctiption, txtUpgradeNextLevel, txtUpgradeNextLevelValue, txtUpgradeButtonTitle,
                          txtUpgradePrice, btnUpgrade, coin),
                   ACTIONS(OnButtonPowerUpClickedAtIndex, OnButtonUpgradeClicked, OnButtonShipsClicked,
                           OnButtonDronesClicked, OnButtonAPClicked, OnButtonStartClicked));

namespace {

using Consumable = Zorv_IConsumableItemInfo::Type;
using Function = Zorv_IGameFunctionInfo::Type;

// Slots 2 to 6 hold stock, and kSlotCount comes to 8.
enum Slot { kAmmoSlot, kAbilitySlot, kFirstStockSlot, kRandomEffectSlot = 7, kSlotCount };

constexpr int kMostHeld = 99;
constexpr float kHighlightDelay = 0.2f;
constexpr float kStartDelay = 0.2f;
constexpr Vec3 kNoticePosition{0, 600, 0};

// The stock slots follow the order of the consumables.
Consumable ConsumableInSlot(int slot) {
    // Slot 2 maps to the consumable numbered 0 and slot 6 to number 4. The random effect is named
    // outright, so its number need not match its slot. The ammo and ability slots have no
    // consumable and must not be passed.
    return slot == kRandomEffectSlot ? Consumable::randomEffect : static_cast<Consumable>(slot - kFirstStockSlot);
}

int QuantityHeld(Consumable type) {
    const auto stock = Profile().consumableItemData().GetItemDetail(type);
    return stock ? stock->quantity : 0;
}

bool CanAffordAnEgg() {
    return GameInfo().normalPetEggInfo.priceInfo.IsEnoughCash() ||
           GameInfo().specialPetEggInfo.priceInfo.IsEnoughCash();
}

}  // namespace

void HomePanelController::Validate() const {
    // ShowStock later indexes the quantities without a bounds check and relies on this.
    if (btnPowerUps.size() != kSlotCount || txtPowerUpQuantities.size() != kSlotCount) {
        throw DataError("each of the eight slots needs a button and a quantity");
    }
}

void HomePanelController::PanelWillAppear() {
    PanelController::PanelWillAppear();
    preview->camera = HomeScreenController::Instance()->previewCamera;
    // Each appearance starts from the ammo slot, set before the redraw that reads it.
    selectedPowerUpIndex = kAmmoSlot;
    UpdateShipInformation();

    FeatureLocks& locks = Require<FeatureLocks>();
    // The padlocks must match the profile before the ceremony starts, as it opens them one at a
    // time from there.
    locks.RefreshFunctionButtons();
    locks.UnlockFunctionAtLevel(Profile().userData().level);
}

void HomePanelController::PanelDidAppear() {
    PanelController::PanelDidAppear();
    CallAfter(kHighlightDelay, {this, &Self::HighlightSelectedPowerUp});
}

void HomePanelController::PanelWillDisappear() {
    PanelController::PanelWillDisappear();
    // Drops a highlight still waiting out its 0.2 seconds when the panel leaves.
    CancelCalls();
}

void HomePanelController::OnButtonAPClicked() { ShowToBeContinued(); }

void HomePanelController::OnButtonStartClicked() {
    BattleStarter& starter = Require<BattleStarter>();
    // Also false for a second tap once the battle is paid for, so the loading is scheduled once.
    if (!starter.PayOrOfferRefill()) return;
    // The energy is spent, so nothing may call the battle off.
    mask->SetActive(true);
    ApplicationManager::BlockBackKey(this, true);
    // The call belongs to the starter, so the CancelCalls in this panel's PanelWillDisappear does
    // not drop it.
    starter.CallAfter(kStartDelay, {&starter, &BattleStarter::LoadGameScene});
}

void HomePanelController::ShowNotice(const std::string& text) const {
    HomeScreenController::Instance()->ShowNotice(text, Object(), kNoticePosition, true);
}

// --- The slots and their box

void HomePanelController::SelectPowerUp(int index) {
    // Opens the ability panel and leaves the selection alone, so selectedPowerUpIndex never holds
    // this slot and ConsumableInSlot is never asked for it.
    if (index == kAbilitySlot) return PushPanel(abilityPanelPrefab);
    selectedPowerUpIndex = index;
    UpdateShipInformation();
    HighlightSelectedPowerUp();
}

void HomePanelController::HighlightSelectedPowerUp() { imgSelectedPowerUpAnim->Play("SelectedPowerUpHighlighter"); }

void HomePanelController::UpdateShipInformation() {
    // Back to the look of a consumable, since ShowConsumable does not switch these three. Without
    // it, a maxed ammo view would leave the coin hidden for the next slot.
    txtUpgradeNextLevel->SetActive(false);
    txtUpgradeNextLevelValue->SetActive(false);
    coin->SetActive(true);
    if (selectedPowerUpIndex == kAmmoSlot) {
        ShowAmmoUpgrade();
    } else {
        ShowConsumable(ConsumableInSlot(selectedPowerUpIndex));
    }
    // Keeps its local placement, so the marker sits on each button in the same way.
    imgSelectedPowerUp->SetParent(btnPowerUps.at(selectedPowerUpIndex), Keep::Local);
    ShowStock();
    CheckForUpgradableItem();
}

void HomePanelController::ShowAmmoUpgrade() {
    const auto ship = Profile().shipData().currentShipDetail();
    const bool canUpgrade = !ship->isMaxBulletLevel();
    txtUpgradeTitle->text = Constant::kUpgradeAmmo;
    txtUpgradeDesctiption->text = Constant::kUpgradeAmmoDesctiption;
    txtUpgradeButtonTitle->text = canUpgrade ? "Upgrade" : "Maxed";
    txtUpgradeNextLevel->SetActive(canUpgrade);
    txtUpgradeNextLevelValue->SetActive(canUpgrade);
    txtUpgradeNextLevelValue->text = std::to_string(ship->bulletLevel);
    btnUpgrade->interactable = canUpgrade;
    coin->SetActive(canUpgrade);
    txtUpgradePrice->text.clear();
    if (!canUpgrade) return;
    // Levels count from 1 and the prices from 0, so level 1 shows the first entry. A maxed ship
    // has returned above, so no price is looked up for it.
    const int gold = ship->myInfo()->upgradePriceInfos.at(ship->bulletLevel - 1);
    ShowPrice({PriceInfo::Currency::Mineral, gold}, *coin, *txtUpgradePrice);
}

void HomePanelController::ShowConsumable(Consumable itemType) {
    const Zorv_IConsumableItemInfo* info = GameInfo().GetConsumableItemInfo(itemType);
    if (!info) return;
    txtUpgradeTitle->text = info->myName;
    txtUpgradeDesctiption->text = info->myDescription;
    txtUpgradeButtonTitle->text = "Buy";
    ShowPrice(info->priceInfo, *coin, *txtUpgradePrice);
    // At 98 held one more can be bought, at 99 the button goes dead. The random effect is replaced
    // rather than stacked, so the limit does not apply.
    btnUpgrade->interactable = itemType == Consumable::randomEffect || QuantityHeld(itemType) < kMostHeld;
}

void HomePanelController::ShowStock() {
    for (int slot = kFirstStockSlot; slot < kRandomEffectSlot; ++slot) {
        const int quantity = QuantityHeld(ConsumableInSlot(slot));
        txtPowerUpQuantities[slot]->text = quantity > 0 ? std::to_string(quantity) : "";
    }
    const auto effect = Profile().consumableItemData().randomEffectItem;
    txtRandomEffectTitle->text = effect && effect->myInfo() ? effect->myInfo()->myDescription : "";
}

void HomePanelController::CheckForUpgradableItem() {
    const auto setBadge = [](SceneObject& button, Function function, bool isAffordable) {
        const bool isUnlocked = Profile().gameFunctionData().IsUnlockFunction(function);
        // A locked function gets no badge however much the player can afford, and the false is
        // passed on so that an earlier badge can go.
        NoticeBadgeController::SetBadgeOnPanel(button, isUnlocked && isAffordable);
    };
    const auto ship = Profile().shipData().currentShipDetail();
    setBadge(*btnPowerUps[kAbilitySlot], Function::Ability,
             std::ranges::any_of(ship->listAbilitiesDetail, CanAffordUpgrade));
    setBadge(*btnDrone, Function::Drone, CanAffordAnEgg());
    setBadge(*btnShip, Function::Ship, LeagueStatus::CanAffordShip());
}

// --- Buying

void HomePanelController::OnButtonUpgradeClicked() {
    if (selectedPowerUpIndex == kAmmoSlot) {
        Log::Info(">>> Upgrade Bullet");
    } else if (selectedPowerUpIndex == kRandomEffectSlot) {
        BuyRandomEffect();
    } else {
        BuyConsumableItem(ConsumableInSlot(selectedPowerUpIndex), 1);
    }
}

void HomePanelController::BuyConsumableItem(Consumable itemType, int quantity) {
    const auto stock = Profile().consumableItemData().GetItemDetail(itemType);
    if (!stock) return;
    // The price is for one: at 200 each, a quantity of 3 asks for 600.
    const PriceInfo& each = stock->myInfo()->priceInfo;
    if (!HomeScreenController::Instance()->PayOrPrompt({each.currency, each.value * quantity})) return;
    stock->AddQuantity(quantity);
    FinishPurchase();
    // The blank is part of the event's name.
    ApplicationManager::LogEvent("vx_consumable_purchase ", {{"consumable_id", EnumName(itemType)}});
}

// A refused payment ends it before anything is drawn. The statistic and the achievement are
// counted here and not in DrawRandomEffect, because FeatureLocks calls that one for a gift, which
// is no purchase.
void HomePanelController::BuyRandomEffect() {
    const Zorv_IConsumableItemInfo* info = GameInfo().GetConsumableItemInfo(Consumable::randomEffect);
    if (!info || !HomeScreenController::Instance()->PayOrPrompt(info->priceInfo)) return;
    Log::Info(">>> BuyRandomEffect");
    DrawRandomEffect();
    ++Profile().gameStatisticData().totalTimeUseRandomEffect;
    Profile().achievementData().AddValueToAchivement(Zorv_IAchievementInfo::Type::UseRandomEffectItem, 1);
    FinishPurchase();
}

void HomePanelController::DrawRandomEffect() {
    Profile().consumableItemData().SetNewRandomEffect();
    randomEffectHighlighter->Play();
    AudioManager::PlaySound(randomEffectSound);
}

void HomePanelController::FinishPurchase() {
    AudioManager::PlayConsumeGoldSound();
    // Comes after the profile has changed, so the quantity, the 99 limit and the badges all
    // reflect the purchase.
    UpdateShipInformation();
    HomeScreenController::Instance()->UpdatePlayerInfo();
    UpgradeHighlight::PlayOn(btnUpgrade->Object());
    ShowNotice("Purchase Successful");
}
