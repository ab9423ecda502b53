/*
 * Checks, charges and credits a price against the current profile through Wallet, which returns a
 * reference so that changes land directly in the balance.
 */
#include "data/config/PriceInfo.h"

#include "data/Arithmetic.h"
#include "data/DataManager.h"
#include "engine/core/Log.h"

namespace {

int& Wallet(PriceInfo::Currency currency) {
    return currency == PriceInfo::Currency::Diamond ? Profile().diamond : Profile().mineral;
}

}  // namespace

// The product is taken in 64 bits, so a large quantity cannot overflow the comparison.
bool PriceInfo::IsEnoughCash(int quantity) const { return Wallet(currency) >= std::int64_t{quantity} * value; }

void PriceInfo::PayCash(int quantity) const {
    if (!IsEnoughCash(quantity)) {
        Log::Error("{}", currency == Currency::Diamond ? "Không đủ diamond" : "Không đủ gold");
        return;
    }
    Wallet(currency) -= quantity * value;
}

void PriceInfo::RecieveCash() const { Wallet(currency) = ClampedSum(Wallet(currency), value); }
