// The shape of every price, and its operations on the current profile's wallet. Gold is called mineral in the code.
#pragma once

#include <boost/describe.hpp>

struct PriceInfo {
    static constexpr bool kAmountsOnly = true;
    enum class Currency { Mineral, Diamond };
    BOOST_DESCRIBE_NESTED_ENUM(Currency, Mineral, Diamond)

    Currency currency = Currency::Mineral;
    int value = 0;

    bool IsEnoughCash(int quantity = 1) const;
    // With too little in the wallet this only logs: screens ask IsEnoughCash first and show their own prompt.
    void PayCash(int quantity = 1) const;
    // Pays the price to the player, as when a pet is sold.
    void RecieveCash() const;
};
BOOST_DESCRIBE_STRUCT(PriceInfo, (), (currency, value))
