// Sells the diamond packs through the store, for the diamond shop, and grants each completed purchase once: the profile
// remembers the transactions it has granted, so one that the store delivers again is only acknowledged. It outlives
// scenes.
#pragma once

#include <string>

#include "core/Singleton.h"
#include "engine/core/Event.h"
#include "platform/Store.h"

class IAPManager : public Component, public StoreListener, private Singleton<IAPManager> {
    COMPONENT(IAPManager, Component)

public:
    // Made on first use where there is none.
    static Handle<IAPManager> instance();

    // Unless it is silent, the overlay shows meanwhile and a failure gets an alert.
    void InitializePurchasing(bool silent);
    bool IsInitialized() const { return m_StoreController != nullptr; }

    // Initialises the store first if need be.
    void InitiatePurchase(const std::string& productId);
    // Empty before the store is ready, and for a product that it does not know.
    std::string localizedPriceStringForProduct(const std::string& productId) const;
    void RestoreTransactions();
    // Grants the pack and saves it with the transaction. False, with nothing granted, when the profile could not be
    // saved; the player is told that the store will deliver it again.
    bool ApplyIAPPackage(const StorePurchase& purchase);

    void OnInitializeFailed(InitializationFailureReason error) override;
    PurchaseProcessingResult ProcessPurchase(const StorePurchase& purchase) override;
    void OnPurchaseFailed(const std::string& productId, PurchaseFailureReason failureReason) override;
    void OnInitialized() override;
    void OnDeferred(const std::string& productId) override;

    void OnWake() override;

    static inline Event<> onInitSuccess;
    static inline Event<> onInitFailed;
    // The diamonds are in the wallet by then. The home screen refreshes its counters on it.
    static inline Event<const std::string&> onPurchaseSuccess;
    static inline Event<PurchaseFailureReason> onPurchaseFailed;

    bool initOnAwake = true;

private:
    friend class Singleton<IAPManager>;

    void OnInitializeTimeOut() { OnInitializeFailed(InitializationFailureReason::AppNotKnown); }

    std::shared_ptr<Store> m_StoreController;  // Held once it is initialised.
    bool silentInit = false;
    std::string purchasingProductId;  // Asked for before the store was ready.
    RoutineHandle initTimeOut;
};
