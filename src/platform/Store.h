// The store that sells consumable products for money. The game reaches it through IAPManager.
#pragma once

#include <boost/describe.hpp>
#include <string>
#include <vector>

#include "engine/core/Callback.h"

BOOST_DEFINE_ENUM_CLASS(InitializationFailureReason, PurchasingUnavailable, NoProductsAvailable, AppNotKnown)
BOOST_DEFINE_ENUM_CLASS(PurchaseFailureReason, PurchasingUnavailable, ExistingPurchasePending, UserCancelled,
                        PaymentDeclined)

// A purchase that is left pending is delivered again after the next initialisation.
enum class PurchaseProcessingResult { Complete, Pending };

struct StoreProduct {
    std::string id;
    std::string title;
    float priceInUsd = 0;
};

// One completed purchase. The store may deliver it more than once, always with the same transaction id.
struct StorePurchase {
    std::string productId;
    std::string transactionId;
};

class StoreListener {
public:
    virtual void OnInitializeFailed(InitializationFailureReason error) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const StorePurchase& purchase) = 0;
    virtual void OnPurchaseFailed(const std::string& productId, PurchaseFailureReason failureReason) = 0;
    virtual void OnInitialized() = 0;
    // The purchase waits for somebody's approval, and may be delivered much later.
    virtual void OnDeferred(const std::string& productId) = 0;

protected:
    ~StoreListener() = default;
};

class Store {
public:
    virtual ~Store() = default;

    virtual void Initialize(const std::vector<StoreProduct>& products, Handle<StoreListener> listener) = 0;
    virtual bool HasProduct(const std::string& productId) const = 0;
    // Empty for a product that it does not have.
    virtual std::string PriceText(const std::string& productId) const = 0;
    virtual void Purchase(const std::string& productId) = 0;
    virtual void RestoreTransactions(Callback<bool> answer) = 0;
};
