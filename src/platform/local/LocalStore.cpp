/*
 * Sells through a dialog and keeps every confirmed purchase on disk until the game reports it
 * complete. Initialize stores the catalogue and the listener that the other methods need, then
 * finishes in a posted call that also delivers what an earlier run left over. Purchase asks,
 * Settle decides the outcome and saves, and DeliverPending hands over the saved purchases in
 * order.
 */
#include "platform/local/LocalStore.h"

#include <nlohmann/json.hpp>

#include "platform/ServiceAnswers.h"
#include "platform/local/support/LocalFiles.h"
#include "platform/local/support/ServiceFault.h"
#include "platform/local/support/SimulatedDialog.h"
#include "platform/local/support/UniqueId.h"

namespace {

using enum PurchaseFailureReason;

ServiceFault fault{"store", {"silent", "declined", "deferred"}};

// Each is {"product": ID, "transaction": ID}. A file from before there were transaction ids lists bare product ids.
std::vector<StorePurchase> ReadPending() {
    const auto text = [](const nlohmann::json& entry, const char* key) {
        const auto found = entry.find(key);
        return found != entry.end() && found->is_string() ? found->get<std::string>() : "";
    };
    std::vector<StorePurchase> purchases;
    // Kept in a variable because the loop runs over a reference into it; in C++20 a temporary
    // would be gone before the first pass.
    nlohmann::json file = LocalFiles::ReadJson(LocalStore::kFile);
    for (const nlohmann::json& entry : file["pending"]) {
        // A bare id gets an empty transaction id, which ReadPendingWithIds fills in.
        if (entry.is_string()) purchases.push_back({entry, ""});
        if (entry.is_object() && !text(entry, "product").empty())
            purchases.push_back({text(entry, "product"), text(entry, "transaction")});
    }
    return purchases;
}

bool WritePending(const std::vector<StorePurchase>& purchases) {
    nlohmann::json list = nlohmann::json::array();
    for (const StorePurchase& purchase : purchases)
        list.push_back({{"product", purchase.productId}, {"transaction", purchase.transactionId}});
    return LocalFiles::WriteJson(LocalStore::kFile, {{"pending", list}});
}

bool AddPending(const std::string& productId) {
    std::vector<StorePurchase> pending = ReadPending();
    pending.push_back({productId, UniqueId()});
    return WritePending(pending);
}

// A purchase must keep its id from one delivery to the next, so one that has none is given it on disk first.
std::vector<StorePurchase> ReadPendingWithIds() {
    std::vector<StorePurchase> pending = ReadPending();
    const auto lacksId = [](const StorePurchase& purchase) { return purchase.transactionId.empty(); };
    // In the usual case nothing is written.
    if (std::ranges::none_of(pending, lacksId)) return pending;
    for (StorePurchase& purchase : pending) {
        if (lacksId(purchase)) purchase.transactionId = UniqueId();
    }
    // If the new ids can't be saved, nothing is delivered this time; otherwise a purchase could
    // come again later under another id.
    return WritePending(pending) ? pending : std::vector<StorePurchase>{};
}

}  // namespace

void LocalStore::Initialize(const std::vector<StoreProduct>& products, Handle<StoreListener> listener) {
    catalogue = products;
    game = listener;
    // When silent, the game hears neither success nor failure.
    if (!fault.Is("silent")) ServiceAnswers::Post(Callback<>{this, &LocalStore::FinishInitializing});
}

std::string LocalStore::PriceText(const std::string& productId) const {
    const StoreProduct* product = Find(productId);
    // A price of 1.9 becomes "$1.90".
    return product ? fmt::format("${:.2f}", product->priceInUsd) : "";
}

void LocalStore::Purchase(const std::string& productId) {
    // The exchange sets the flag and tests its old value in one step. A refused second purchase
    // leaves it set for the first, whose Settle clears it.
    if (std::exchange(isAsking, true)) {
        const auto refuse = [this, productId] { game->OnPurchaseFailed(productId, ExistingPurchasePending); };
        return ServiceAnswers::Post(Callback<>{this, refuse});
    }
    // The only choice has index 0, so any other value counts as not confirmed.
    const Callback<int> settle{this, [this, productId](int choice) { Settle(productId, choice == 0); }};
    const StoreProduct* product = Find(productId);
    SimulatedDialog::Ask(product ? product->title : productId, "This is a test purchase.\nNo money is charged.",
                         {{"Buy for " + PriceText(productId), "Icons/Diamond"}},
                         {this, [settle](int choice) { ServiceAnswers::Post(settle, choice); }});
}

// Consumables are never restored, so there is only the question whether the store answers.
void LocalStore::RestoreTransactions(Callback<bool> answer) { ServiceAnswers::Post(answer, !fault.IsUnreachable()); }

// The pointer leads into the catalogue and is valid until the next Initialize replaces it.
const StoreProduct* LocalStore::Find(const std::string& productId) const {
    const auto found = std::ranges::find(catalogue, productId, &StoreProduct::id);
    return found == catalogue.end() ? nullptr : &*found;
}

void LocalStore::FinishInitializing() {
    if (fault.IsUnreachable()) return game->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable);
    if (catalogue.empty()) return game->OnInitializeFailed(InitializationFailureReason::NoProductsAvailable);
    // The game is told that the store is ready before old purchases reach it.
    game->OnInitialized();
    DeliverPending();
}

void LocalStore::Settle(const std::string& productId, bool confirmed) {
    // Cleared first, so that the game may start another purchase from within the callbacks below.
    isAsking = false;
    if (!confirmed) return game->OnPurchaseFailed(productId, UserCancelled);
    if (fault.Is("declined")) return game->OnPurchaseFailed(productId, PaymentDeclined);
    // Saved before it is delivered, so a crash in between loses nothing.
    if (fault.IsUnreachable() || !AddPending(productId))
        return game->OnPurchaseFailed(productId, PurchasingUnavailable);
    // A deferred purchase is already on disk. It is delivered with the next confirmed purchase
    // that gets through, or at the next initialization.
    if (fault.Is("deferred")) return game->OnDeferred(productId);
    DeliverPending();
}

void LocalStore::DeliverPending() {
    std::vector<StorePurchase> pending = ReadPendingWithIds();
    // Stops at the first purchase that isn't complete. With A, B and C pending and B not
    // completed, A is removed while B and C stay in the file. Writing after each one keeps a crash
    // from repeating those already done.
    while (!pending.empty() && game->ProcessPurchase(pending.front()) == PurchaseProcessingResult::Complete) {
        pending.erase(pending.begin());
        WritePending(pending);
    }
}
