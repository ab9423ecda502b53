// Every purchase of the home screens, made by taps: with too little, with exactly enough, and twice in a row.
#include <gmock/gmock.h>

#include "data/DataManager.h"
#include "data/config/Zorv_GameInfomation.h"
#include "data/records/BoostData.h"
#include "data/records/Zorv_EnergyData.h"
#include "data/records/Zorv_ShipData.h"
#include "engine/input/Input.h"
#include "support/GameTest.h"

namespace {
// One row of the table below. The route leads to the screen, the button buys, and the two
// functions read price and possession from the profile at the moment they are called.
struct Purchase {
    const char* name;
    const char* route;  // From the league panel.
    const char* button;
    PriceInfo (*price)();
    int (*owned)();
    int boughtByDoubleTap;  // Two where the button stays and a second purchase is plainly meant.
};

// GoogleTest finds this by its name and prints the purchase's name in messages instead of the
// bytes of the struct.
void PrintTo(const Purchase& purchase, std::ostream* out) { *out << purchase.name; }

PriceInfo Gold(int value) { return {PriceInfo::Currency::Mineral, value}; }
Zorv_ShipDetail& Ship(int index) { return *Profile().shipData().listShipDetail[index]; }
BoostItemData& LastBoost() { return Profile().boostData().boostItemDatas.back(); }
const ResourcePackInfo& GoldPack() { return GameInfo().mineralShopInfo.listItemInShop[0]; }
const ResourcePackInfo& EnergyPack() { return GameInfo().energyShopInfo.listItemInShop[0]; }

// Price and possession are functions because the table is built before any test has started the
// game. Upgrade prices are indexed by level - 1, so at level 1 the first entry applies. Packs are
// counted as the balance divided by the pack's size, rounded down.
const Purchase kPurchases[] = {
    {"AttackSpeed", R"(tap "Ships")", "/AttackSpeed/Upgrade",
     [] { return Gold(Ship(0).myInfo()->attackSpeedUpgradePrices[Ship(0).attackSpeedLevel - 1]); },
     [] { return Ship(0).attackSpeedLevel; }, 2},
    {"Ship", "tap \"Ships\"\nwait 1\ntap /ShipPanel/Next", "/ForSale/Unlock",
     [] {
         return PriceInfo{PriceInfo::Currency::Diamond, Ship(1).myInfo()->unlockPriceInfo};
     },
     [] { return int{Ship(1).isUnLocked}; }, 1},
    {"Boost", R"(tap "Boosts")", "/BoostRow/Upgrade", [] { return Gold(LastBoost().upgradePrice()); },
     [] { return LastBoost().level; }, 2},
    {"Gold", "tap /Wallet/Gold", "/GoldShop/Pack1/Buy", [] { return GoldPack().priceInfo; },
     [] { return Profile().mineral / GoldPack().item.quantity; }, 2},
    {"Energy", "tap /League/Energy", "/EnergyShop/Pack1/Buy", [] { return EnergyPack().priceInfo; },
     [] { return Profile().energyData().currentEnergy / EnergyPack().item.quantity; }, 1},
};

class PayingTest : public GameTest, public ::testing::WithParamInterface<Purchase> {
protected:
    PayingTest() {
        options.profile = "{}";
        Start("Home");
        Play(fmt::format("wait 2\n{}\nwait 1", GetParam().route));
        // Read after the route and before any purchase, since an upgrade changes both the level
        // and the next price.
        price = GetParam().price();
        ownedBefore = GetParam().owned();
    }

    bool IsInGold() const { return price.currency == PriceInfo::Currency::Mineral; }
    int& Wallet() const { return IsInGold() ? Profile().mineral : Profile().diamond; }
    int Bought() const { return GetParam().owned() - ownedBefore; }
    void TapBuy() { Play(fmt::format("tap {}", GetParam().button)); }

    PriceInfo price;
    int ownedBefore = 0;
};

TEST_P(PayingTest, TooLittleOffersTheShopAndExactlyEnoughBuys) {
    // One short: the purchase must be refused with the balance untouched, and the alert must lead
    // to the shop of the right currency.
    Wallet() = price.value - 1;
    TapBuy();
    Play(fmt::format("wait 0.5\nexpect \"Not Enough {0}\"\ntap \"OK\"\nwait 1\nexpect \"{0} Shop\"\nback\nwait 1",
                     IsInGold() ? "Gold" : "Diamond"));
    EXPECT_EQ(Wallet(), price.value - 1);
    EXPECT_EQ(Bought(), 0);

    Wallet() = price.value;
    TapBuy();
    EXPECT_EQ(Wallet(), 0);
    EXPECT_EQ(Bought(), 1);
}

TEST_P(PayingTest, ADoubleTapPaysOnlyForWhatItGets) {
    constexpr int kRich = 100000;
    Wallet() = kRich;
    TapBuy();
    // Asked after the first purchase, so for an upgrade this is the price of the following level.
    // Where the second tap must buy nothing, it is zero.
    const int secondPrice = GetParam().boughtByDoubleTap == 2 ? GetParam().price().value : 0;
    // The second tap goes to the same point of the screen and not to the button by name, because
    // the first purchase may have removed the button.
    const Vec2 sameSpot = Input::PointerPosition();
    Input::FeedPointerButton(true, sameSpot);
    Input::FeedPointerButton(false, sameSpot);
    Play("wait 1");

    EXPECT_EQ(Bought(), GetParam().boughtByDoubleTap);
    EXPECT_EQ(Wallet(), kRich - price.value - secondPrice);
}

INSTANTIATE_TEST_SUITE_P(Home, PayingTest, ::testing::ValuesIn(kPurchases));
}  // namespace
