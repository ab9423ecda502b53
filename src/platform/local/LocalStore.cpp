#include "platform/local/LocalStore.h"

#include <nlohmann/json.hpp>

#include "platform/ServiceAnswers.h"
#include "platform/local/support/LocalFiles.h"
#include "platform/local/support/ServiceFault.h"
#include "platform/local/support/SimulatedDialog.h"

namespace {

using enum PurchaseFailureReason;

ServiceFault fault{"store", {"silent", "declined", "deferred"}};

std::vector<std::string> ReadPending() {
    std::vector<std::string> productIds;
    nlohmann::json file = LocalFiles::ReadJson(LocalStore::kFile);
    for (const nlohmann::json& id : file["pending"]) {
        if (id.is_string()) productIds.push_back(id);
    }
    return productIds;
}

bool WritePending(const std::vector<std::string>& productIds) {
    return LocalFiles::WriteJson(LocalStore::kFile, {{"pending", productIds}});
}

bool AddPending(const std::string& productId) {
    std::vector<std::string> pending = ReadPending();
    pending.push_back(productId);
    return WritePending(pending);
}

}  // namespace

void LocalStore::Initialize(const std::vector<StoreProduct>& products, Handle<StoreListener> listener) {
    catalogue = products;
    game = listener;
    if (!fault.Is("silent")) ServiceAnswers::Post(Callback<>{this, &LocalStore::FinishInitializing});
}

std::string LocalStore::PriceText(const std::string& productId) const {
    const StoreProduct* product = Find(productId);
    return product ? fmt::format("${:.2f}", product->priceInUsd) : "";
}

void LocalStore::Purchase(const std::string& productId) {
    if (std::exchange(isAsking, true)) {
        const auto refuse = [this, productId] { game->OnPurchaseFailed(productId, ExistingPurchasePending); };
        return ServiceAnswers::Post(Callback<>{this, refuse});
    }
    const Callback<int> settle{this, [this, productId](int choice) { Settle(productId, choice == 0); }};
    const StoreProduct* product = Find(productId);
    SimulatedDialog::Ask(product ? product->title : productId, "This is a test purchase.\nNo money is charged.",
                         {{"Buy for " + PriceText(productId), "Icons/Diamond"}},
                         {this, [settle](int choice) { ServiceAnswers::Post(settle, choice); }});
}

// Consumables are never restored, so there is only the question whether the store answers.
void LocalStore::RestoreTransactions(Callback<bool> answer) { ServiceAnswers::Post(answer, !fault.IsUnreachable()); }

const StoreProduct* LocalStore::Find(const std::string& productId) const {
    const auto found = std::ranges::find(catalogue, productId, &StoreProduct::id);
    return found == catalogue.end() ? nullptr : &*found;
}

void LocalStore::FinishInitializing() {
    if (fault.IsUnreachable()) return game->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable);
    if (catalogue.empty()) return game->OnInitializeFailed(InitializationFailureReason::NoProductsAvailable);
    game->OnInitialized();
    DeliverPending();
}

void LocalStore::Settle(const std::string& productId, bool confirmed) {
    isAsking = false;
    if (!confirmed) return game->OnPurchaseFailed(productId, UserCancelled);
    if (fault.Is("declined")) return game->OnPurchaseFailed(productId, PaymentDeclined);
    if (fault.IsUnreachable() || !AddPending(productId))
        return game->OnPurchaseFailed(productId, PurchasingUnavailable);
    if (fault.Is("deferred")) return game->OnDeferred(productId);
    DeliverPending();
}

void LocalStore::DeliverPending() {
    std::vector<std::string> pending = ReadPending();
    while (!pending.empty() && game->ProcessPurchase(pending.front()) == PurchaseProcessingResult::Complete) {
        pending.erase(pending.begin());
        WritePending(pending);
    }
}
