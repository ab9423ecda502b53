/*
 * Fills shop cards from the configured packs and handles their buy buttons.
 * ShopController::Refresh checks the counts and walks the cards, while the derived shops supply
 * PackCount and ShowPack. Gold and energy are paid from the wallet through Buy; diamonds go
 * through IAPManager, and RewardDiamond then writes the new totals.
 */
#include "ui/shops/ShopControllers.h"

#include "core/application/ApplicationManager.h"
#include "core/audio/AudioManager.h"
#include "core/widgets/PriceTag.h"
#include "data/DataManager.h"
#include "data/config/Zorv_GameInfomation.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/scene/Registration.h"
#include "services/store/IAPManager.h"
#include "ui/home/HomeScreenController.h"
#include "ui/shops/VideoOfferController.h"

REGISTER_COMPONENT(ShopCard, FIELDS(txtPrice, txtQuantity, txtInfoBonus, imgCurrency));
REGISTER_COMPONENT(ShopController, FIELDS(cards, videoOffer), ACTIONS(OnButtonBuyClickedAtIndex));
REGISTER_COMPONENT(BuyCoinController);
REGISTER_COMPONENT(BuyDiamondController);
REGISTER_COMPONENT(BuyEnergyController);

namespace {
const auto& GoldPacks() { return GameInfo().mineralShopInfo.listItemInShop; }
const auto& DiamondPacks() { return GameInfo().diamondShopInfo.listItemInShop; }
const auto& EnergyPacks() { return GameInfo().energyShopInfo.listItemInShop; }

// False, after a prompt, when the wallet holds too little.
bool Buy(const ResourcePackInfo& pack) {
    HomeScreenController& home = *HomeScreenController::Instance();
    // PayOrPrompt has taken the price once it returns true, so the item is granted right after and
    // the home screen is updated last.
    if (!home.PayOrPrompt(pack.priceInfo)) return false;
    pack.item.RecieveReward();
    home.UpdatePlayerInfo();
    return true;
}
}  // namespace

void ShopCard::Show(const ResourcePackInfo& pack) {
    ShowPrice(pack.priceInfo, *imgCurrency, *txtPrice);
    txtQuantity->text = fmt::format("{} {}", pack.item.quantity, pack.item.myInfo()->nameInGame);
}

void ShopController::PanelWillAppear() {
    Base::PanelWillAppear();
    Refresh();
}

void ShopController::Refresh() {
    // Cards and packs are matched by index alone. On a mismatch the error is logged and both the
    // cards and the video offer stay as they were.
    if (cards.size() != PackCount()) {
        return Log::Error("Chưa đồng bộ hóa UI với dữ liệu - {}: {} cards, {} packs", Object().name, cards.size(),
                          PackCount());
    }
    for (int i = 0; i < std::ssize(cards); ++i) ShowPack(i, *cards[i]);
    if (videoOffer) videoOffer->RefreshVideoSpinButton();
}

size_t BuyCoinController::PackCount() const { return GoldPacks().size(); }

void BuyCoinController::ShowPack(int index, ShopCard& card) const {
    const ResourcePackInfo& pack = GoldPacks()[index];
    const int price = pack.priceInfo.value;
    card.Show(pack);
    // The rate is gold per diamond: 500 gold for 5 diamonds shows 100. A free pack shows 0, which
    // avoids dividing by zero.
    card.txtInfoBonus->text = fmt::format("{} gold/diamond", price == 0 ? 0 : pack.item.quantity / price);
}

void BuyCoinController::OnButtonBuyClickedAtIndex(int index) {
    // An index without a pack makes at() throw before anything is paid.
    const ResourcePackInfo& pack = GoldPacks().at(index);
    // The sounds and the event below assume a payment in diamonds, so a pack priced otherwise is
    // refused.
    if (pack.priceInfo.currency != PriceInfo::Currency::Diamond) return Log::Error(">>> Sai currency!");
    if (!Buy(pack)) return;
    AudioManager::PlayConsumeDiamondSound();
    AudioManager::PlayGetGoldSound();
    ApplicationManager::LogEvent("vx_gold_exchange", {{"pack_id", index}});
}

size_t BuyDiamondController::PackCount() const { return DiamondPacks().size(); }

void BuyDiamondController::ShowPack(int index, ShopCard& card) const {
    const Zorv_DiamondShop_Item_Info& pack = DiamondPacks()[index];
    // The price comes from the store by product id, already formatted, so ShopCard::Show and its
    // wallet currency are not used here.
    card.txtPrice->text = "BUY\n" + IAPManager::instance()->localizedPriceStringForProduct(pack.productId);
    card.txtQuantity->text = fmt::format("{} Diamonds Pack", pack.value);
    card.txtInfoBonus->text = pack.bonus > 0 ? fmt::format("Bonus: +{} Diamonds", pack.bonus) : "";
}

void BuyDiamondController::OnButtonBuyClickedAtIndex(int index) {
    // The wallet is untouched here, as the purchase has merely been started.
    IAPManager::instance()->InitiatePurchase(DiamondPacks().at(index).productId);
}

void BuyDiamondController::RewardDiamond(int diamond, int mineral) {
    // Assigned, not added: with 120 in the wallet, a call with 170 leaves 170, not 290.
    Profile().diamond = diamond;
    Profile().mineral = mineral;
    AudioManager::PlayGetDiamondSound();
    HomeScreenController::Instance()->UpdatePlayerInfo();
    GoBack();
}

size_t BuyEnergyController::PackCount() const { return EnergyPacks().size(); }

void BuyEnergyController::ShowPack(int index, ShopCard& card) const { card.Show(EnergyPacks()[index]); }

void BuyEnergyController::OnButtonBuyClickedAtIndex(int index) {
    // The transition test comes first so that a second tap while the shop is closing does not buy
    // another pack.
    if (isTransitioning || !Buy(EnergyPacks().at(index))) return;
    AudioManager::PlayGetEnergySound();
    GoBack();
}
