/*
 * Matches the element shop to the offers on the panel and carries a purchase from the tap to the
 * changed ship. OnButtonChangeAtIndexClicked turns away a player who can't pay and otherwise asks
 * for confirmation; only a yes reaches Buy, which charges and writes the element to the current
 * ship. Entries and offers are paired by position, so the index a button sends must be its place
 * in the shop.
 */
#include "ui/abilities/ElementChangeController.h"

#include "core/audio/AudioManager.h"
#include "core/widgets/AlertPanel.h"
#include "core/widgets/PriceTag.h"
#include "data/DataManager.h"
#include "data/config/Zorv_GameInfomation.h"
#include "data/records/Zorv_ShipData.h"
#include "engine/canvas/controls/Button.h"
#include "engine/scene/Registration.h"
#include "ui/hangar/HangarDisplay.h"
#include "ui/home/HomeScreenController.h"

REGISTER_COMPONENT(ElementOffer, FIELDS(imgElement, iconPrice, txtName, txtDescription, txtPrice, btnChange));
REGISTER_COMPONENT(ElementChangeController, FIELDS(btnChanges), ACTIONS(OnButtonChangeAtIndexClicked));

namespace {
const std::vector<Zorv_ChangeElementBullet_Item_Info>& Shop() {
    return GameInfo().changeElementBulletShopInfo.listItemInShop;
}
}  // namespace

void ElementChangeController::PanelWillAppear() {
    ClosablePanel::PanelWillAppear();
    UpdateUI();
}

void ElementChangeController::UpdateUI() {
    // A mismatch is logged and the loop stops at the shorter list: with four entries and three
    // offers, the fourth entry isn't shown.
    if (Shop().size() != btnChanges.size()) Log::Error("Không đồng bộ dữ liệu");
    const auto shipElement = Profile().shipData().currentShipDetail()->bulletElement;
    for (std::size_t index = 0; index < std::min(Shop().size(), btnChanges.size()); ++index) {
        const auto& [price, element] = Shop()[index];
        ElementOffer& offer = *btnChanges[index];
        ShowTrait(GameInfo().GetBulletElementInfo(element), *offer.imgElement, *offer.txtName, *offer.txtDescription);
        ShowPrice(price, *offer.iconPrice, *offer.txtPrice);

        const bool isForSale = element != shipElement;
        offer.btnChange->interactable = isForSale;
        offer.iconPrice->SetActive(isForSale);
        // This must follow ShowPrice, which is given the same text to fill.
        if (!isForSale) offer.txtPrice->text = "In use";
    }
}

void ElementChangeController::OnButtonChangeAtIndexClicked(int index) {
    const auto& [price, element] = Shop().at(index);
    if (!price.IsEnoughCash()) return HomeScreenController::Instance()->PromptToAfford(price);

    const std::string question = fmt::format("You want to get {} element bullet for {} Diamond?",
                                             GameInfo().GetBulletElementInfo(element)->myName, price.value);
    // The index is captured by value because the answer comes after this method has returned; Buy
    // looks the entry up again.
    const auto answer = [this, index](int button) {
        if (button == AlertPanel::kOkIndex) Buy(index);
    };
    AlertPanel::instance()->show("", question, "YES", "NO", {this, answer});
}

void ElementChangeController::Buy(int index) {
    Log::Info(">>> ChangeBulletElement");
    const auto& [price, element] = Shop().at(index);
    // The charge comes first: if it is refused, the ship keeps its element and the panel stays
    // open.
    if (!HomeScreenController::Instance()->PayOrPrompt(price)) return;
    Profile().shipData().currentShipDetail()->bulletElement = element;
    AudioManager::PlayConsumeDiamondSound();
    HomeScreenController::Instance()->UpdatePlayerInfo();
    UpdateUI();
    // The element is already stored here, so a callback that redraws from the ship finds the new
    // one.
    DidChangeElement();
    OnButtonCloseClicked();
}
