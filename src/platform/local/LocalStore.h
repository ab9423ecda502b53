// A store that charges nothing. A confirmed purchase is given a transaction id and stays in "purchases.json" until the
// game has acknowledged it, which the next start may have to do again. It fails as "store" or offline; further modes
// are "silent" (it never initialises), "declined" and "deferred".
#pragma once

#include "platform/Store.h"

class LocalStore : public Store, public Trackable {
public:
    static constexpr const char* kFile = "purchases.json";

    void Initialize(const std::vector<StoreProduct>& products, Handle<StoreListener> listener) override;
    bool HasProduct(const std::string& productId) const override { return Find(productId) != nullptr; }
    std::string PriceText(const std::string& productId) const override;
    void Purchase(const std::string& productId) override;
    void RestoreTransactions(Callback<bool> answer) override;

private:
    const StoreProduct* Find(const std::string& productId) const;
    void FinishInitializing();
    void Settle(const std::string& productId, bool confirmed);
    void DeliverPending();

    std::vector<StoreProduct> catalogue;
    Handle<StoreListener> game;
    bool isAsking = false;
};
