// The gold, diamond and energy shops. Each shows its configured packs on cards, in order; a card's button names its
// pack by index.
#pragma once

#include <vector>

#include "ui/navigation/PanelController.h"

class Image;
class Text;
class VideoOfferController;
struct ResourcePackInfo;

class ShopCard : public Component {
    COMPONENT(ShopCard, Component)
public:
    // A pack that is paid from the wallet.
    void Show(const ResourcePackInfo& pack);

    Handle<Text> txtPrice, txtQuantity, txtInfoBonus;

private:
    Handle<Image> imgCurrency;
};

class ShopController : public PanelController {
    COMPONENT(ShopController, PanelController)
public:
    void PanelWillAppear() override;
    void Refresh();
    virtual void OnButtonBuyClickedAtIndex(int index) = 0;

private:
    virtual size_t PackCount() const = 0;
    virtual void ShowPack(int index, ShopCard& card) const = 0;

    std::vector<Handle<ShopCard>> cards;
    Handle<VideoOfferController> videoOffer;  // Optional.
};

// Exchanges diamonds for gold.
class BuyCoinController : public ShopController {
    COMPONENT(BuyCoinController, ShopController)
public:
    void OnButtonBuyClickedAtIndex(int index) override;

private:
    size_t PackCount() const override;
    void ShowPack(int index, ShopCard& card) const override;
};

// Starts a store purchase. IAPManager grants the diamonds.
class BuyDiamondController : public ShopController {
    COMPONENT(BuyDiamondController, ShopController)
public:
    void OnButtonBuyClickedAtIndex(int index) override;
    // Sets the wallet to these totals, and closes the shop.
    void RewardDiamond(int diamond, int mineral);

private:
    size_t PackCount() const override;
    void ShowPack(int index, ShopCard& card) const override;
};

// Sells one pack of energy and closes.
class BuyEnergyController : public ShopController {
    COMPONENT(BuyEnergyController, ShopController)
public:
    void OnButtonBuyClickedAtIndex(int index) override;

private:
    size_t PackCount() const override;
    void ShowPack(int index, ShopCard& card) const override;
};
