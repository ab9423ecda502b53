/*
 * Connects the shop's packs to the platform's store and turns completed purchases into diamonds in
 * the profile. InitializePurchasing offers the products and starts a timer; the store's answer, or
 * the timer, ends in OnInitialized or OnInitializeFailed. A purchase asked for too early waits in
 * purchasingProductId and is resumed by OnInitialized. Finished purchases arrive at
 * ProcessPurchase, whose return value tells the store whether to close the purchase or keep it.
 */
#include "services/store/IAPManager.h"

#include "core/application/ApplicationManager.h"
#include "core/audio/AudioManager.h"
#include "core/widgets/AlertPanel.h"
#include "core/widgets/LoadingCanvas.h"
#include "data/DataManager.h"
#include "data/ProfileEvents.h"
#include "data/config/Zorv_GameInfomation.h"
#include "engine/scene/Registration.h"
#include "platform/Platform.h"

REGISTER_COMPONENT(IAPManager, FIELDS(initOnAwake));

namespace {

constexpr float kInitTimeLimit = 15;
// In place of the save's own alert, which says nothing of the purchase.
constexpr const char* kNotSaved =
    "Your diamonds could not be saved, so the purchase is kept for you. It will be delivered again when the game "
    "next starts.";

const std::vector<Zorv_DiamondShop_Item_Info>& Packs() { return GameInfo().diamondShopInfo.listItemInShop; }

// Each answer of the store to a purchase comes through here, whether it is processed, failed or
// deferred.
void EnableSave() { ApplicationManager::instance()->enableSave = true; }

// An empty id never counts as granted, and RememberGrant does not store one, so purchases without
// an id are not mistaken for each other.
bool WasGranted(const DataManager& profile, const std::string& transactionId) {
    const auto& granted = profile.grantedTransactionIds;
    return !transactionId.empty() && std::ranges::find(granted, transactionId) != granted.end();
}

void RememberGrant(DataManager& profile, const std::string& transactionId) {
    if (transactionId.empty()) return;
    auto& granted = profile.grantedTransactionIds;
    granted.push_back(transactionId);
    // One id is added at a time, so dropping the oldest one is enough to keep the list within its
    // limit.
    if (granted.size() > DataManager::kGrantedTransactionsKept) granted.erase(granted.begin());
}

// Save reports a failure through an event, not a return value. The listener lives only for this
// call, and the result relies on the event being raised before Save returns.
bool TrySave() {
    const Trackable listener;
    bool saved = true;
    ProfileEvents::onSaveFailed.Add({&listener, [&saved](const std::string&) { saved = false; }});
    DataManager::Save();
    return saved;
}

}  // namespace

Handle<IAPManager> IAPManager::instance() {
    const Handle<IAPManager> found = FindInstance();
    return found ? found : Handle<IAPManager>(&InstanceOnDemand("IAPManager"));
}

void IAPManager::OnWake() {
    if (RegisterPersistentInstance() && initOnAwake) InitializePurchasing(true);
}

void IAPManager::InitializePurchasing(bool silent) {
    if (IsInitialized()) return;
    silentInit = silent;
    initTimeOut.Stop();
    // Started before the store is asked, so that an answer given inside Initialize can already
    // stop it. A repeated call starts the 15 seconds anew.
    initTimeOut = CallAfter(kInitTimeLimit, {this, &Self::OnInitializeTimeOut});

    std::vector<StoreProduct> products;
    for (const Zorv_DiamondShop_Item_Info& pack : Packs()) {
        if (pack.productId.empty()) continue;
        // The same sum that ApplyIAPPackage grants: a value of 100 with a bonus of 20 is offered
        // as "120 diamonds".
        products.push_back({pack.productId, fmt::format("{} diamonds", pack.value + pack.bonus), pack.priceInUsd});
    }
    if (!silent) LoadingCanvas::Instance()->Show();
    Platform::Get().store->Initialize(products, this);
}

void IAPManager::OnInitialized() {
    Log::Info("IAP - Initialized");
    initTimeOut.Stop();
    // This makes IsInitialized true and must come before the waiting purchase is resumed, or
    // InitiatePurchase would only start initialising again.
    m_StoreController = Platform::Get().store;
    if (!std::exchange(silentInit, false)) LoadingCanvas::Instance()->Hide();
    if (!purchasingProductId.empty()) InitiatePurchase(std::exchange(purchasingProductId, ""));
    onInitSuccess();
}

void IAPManager::OnInitializeFailed(InitializationFailureReason error) {
    initTimeOut.Stop();
    Log::Info("IAP - InitializeFailed InitializationFailureReason:{}", boost::describe::enum_to_string(error, ""));
    if (!std::exchange(silentInit, false)) {
        LoadingCanvas::Instance()->Hide();
        AlertPanel::ShowError("Could not connect to App Store");
    }
    onInitFailed();
}

void IAPManager::InitiatePurchase(const std::string& productId) {
    if (!IsInitialized()) {
        // Only one purchase can wait; a later request replaces it.
        purchasingProductId = productId;
        return InitializePurchasing(false);
    }
    if (!m_StoreController->HasProduct(productId)) return AlertPanel::ShowError("Could not find package!");
    ApplicationManager::LogEvent("vx_iap_begin", {{"pack_id", productId}});
    m_StoreController->Purchase(productId);
}

std::string IAPManager::localizedPriceStringForProduct(const std::string& productId) const {
    return IsInitialized() ? m_StoreController->PriceText(productId) : "";
}

void IAPManager::RestoreTransactions() {
    const auto finish = [](bool restored) {
        LoadingCanvas::Instance()->Hide();
        if (!restored) AlertPanel::ShowError("Failed to restore purchased packages");
    };
    LoadingCanvas::Instance()->Show();
    Platform::Get().store->RestoreTransactions({this, finish});
}

// The store is told only once the diamonds are on disk. Until then it keeps the purchase, to deliver it again; and
// if it is not told, because the game was stopped in between, the remembered transaction keeps it from paying twice.
PurchaseProcessingResult IAPManager::ProcessPurchase(const StorePurchase& purchase) {
    EnableSave();
    // Without a profile there is nowhere to put the diamonds, so the purchase stays with the
    // store.
    if (!DataManager::Instance()) return PurchaseProcessingResult::Pending;
    if (WasGranted(Profile(), purchase.transactionId)) {
        Log::Info("IAP - Already granted: {} {}", purchase.productId, purchase.transactionId);
        return PurchaseProcessingResult::Complete;
    }
    if (!ApplyIAPPackage(purchase)) return PurchaseProcessingResult::Pending;
    ApplicationManager::LogEvent("vx_iap_complete", {{"pack_id", purchase.productId}});
    onPurchaseSuccess(purchase.productId);
    return PurchaseProcessingResult::Complete;
}

bool IAPManager::ApplyIAPPackage(const StorePurchase& purchase) {
    const auto pack = std::ranges::find(Packs(), purchase.productId, &Zorv_DiamondShop_Item_Info::productId);
    if (pack == Packs().end()) {
        Log::Error("IAP - No shop entry for the purchased product {}", purchase.productId);
        return true;
    }
    DataManager& profile = Profile();
    const int diamondsBefore = profile.diamond;
    const bool wasPaying = std::exchange(profile.isPayingUser, true);
    // The whole list is copied, since remembering the new id may push out the oldest one, which
    // removing the last entry would not bring back.
    const auto grantedBefore = profile.grantedTransactionIds;
    profile.AddItem(Zorv_IItemInfo::NameOfItem::Diamond, pack->value + pack->bonus);
    RememberGrant(profile, purchase.transactionId);
    if (!TrySave()) {
        // Undoes the grant in memory: 50 diamonds raised to 170 go back to 50. The id must be
        // forgotten too, or the next delivery would be taken for granted already and pay nothing.
        profile.diamond = diamondsBefore;
        profile.isPayingUser = wasPaying;
        profile.grantedTransactionIds = grantedBefore;
        AlertPanel::ShowError(kNotSaved);
        return false;
    }
    AudioManager::PlayConsumeDiamondSound();
    return true;
}

void IAPManager::OnPurchaseFailed(const std::string&, PurchaseFailureReason failureReason) {
    EnableSave();
    onPurchaseFailed(failureReason);
}

void IAPManager::OnDeferred(const std::string& productId) {
    Log::Info("IAP - Purchase deferred: {}", productId);
    // A deferred purchase has no outcome yet, so the player is not kept waiting under the overlay.
    LoadingCanvas::Instance()->Hide();
    EnableSave();
}
