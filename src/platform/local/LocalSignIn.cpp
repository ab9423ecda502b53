/*
 * Signs a player in either silently, from the id remembered on disk, or by a choice in a dialog.
 * Both ways end in the account member, which the other methods read, and answers are posted once
 * it is up to date. The fault's name is the key to the provider's accounts and to its entry in the
 * file that the providers share.
 */
#include "platform/local/LocalSignIn.h"

#include <nlohmann/json.hpp>

#include "engine/data/Reader.h"
#include "platform/ServiceAnswers.h"
#include "platform/local/support/LocalFiles.h"
#include "platform/local/support/SimulatedDialog.h"

namespace {

constexpr const char* kFile = "accounts.json";

const SignInResult kUnreachable{.error = "The sign-in service could not be reached"};

struct AccountEntry {
    PlayerAccount ToAccount() const { return {id, name, PlayerAccount::kArtScheme + avatar}; }

    std::string id, name, avatar;
};
BOOST_DESCRIBE_STRUCT(AccountEntry, (), (id, name, avatar))

struct ProviderEntry {
    std::string title, question;
    std::vector<AccountEntry> accounts;
};
BOOST_DESCRIBE_STRUCT(ProviderEntry, (), (title, question, accounts))

ProviderEntry ProviderNamed(const std::string& name) {
    return Resources::Document("Data", "LocalAccounts").Require(name).As<ProviderEntry>();
}

// The results are thrown away: the entries are converted only to exercise the data when the
// readers run, not first at a sign-in.
[[maybe_unused]] const bool kReadAtStart = Resources::AddReader([] {
    for (const DataNode& provider : Resources::Document("Data", "LocalAccounts").Entries())
        provider.As<ProviderEntry>();
});

}  // namespace

void LocalSignIn::SignIn(Prompt prompt, Callback<const SignInResult&> answer) {
    if (prompt == Prompt::Never) {
        if (fault.IsUnreachable()) return ServiceAnswers::Post(answer, kUnreachable);
        RestoreSession();
        // Finding nobody is reported as cancelled, not as an error.
        return ServiceAnswers::Post(answer, SignInResult{.cancelled = !account});
    }

    const ProviderEntry provider = ProviderNamed(fault.Name());
    std::vector<SimulatedDialog::Choice> choices;
    for (const AccountEntry& entry : provider.accounts) choices.push_back({entry.name, entry.avatar});
    SimulatedDialog::Ask(provider.title, provider.question, choices,
                         {this, [this, answer](int choice) { ServiceAnswers::Post(answer, Accept(choice)); }});
}

void LocalSignIn::SignOut() {
    account.reset();
    Remember("");
}

// A missing entry reads as null, which equals no id. With no match the current account stays as it
// is.
void LocalSignIn::RestoreSession() {
    const nlohmann::json rememberedId = LocalFiles::ReadJson(kFile)[fault.Name()];
    for (const AccountEntry& entry : ProviderNamed(fault.Name()).accounts) {
        if (rememberedId == entry.id) account = entry.ToAccount();
    }
}

// The choice is an index into the accounts in the order in which SignIn listed them. Cancelling
// wins over an unreachable service, and neither changes the account.
SignInResult LocalSignIn::Accept(int choice) {
    if (choice == SimulatedDialog::kCancelled) return {.cancelled = true};
    if (fault.IsUnreachable()) return kUnreachable;
    account = ProviderNamed(fault.Name()).accounts.at(choice).ToAccount();
    Remember(account->id);
    return {};
}

void LocalSignIn::Remember(const std::string& accountId) const {
    // Read before writing, so that the other providers' entries survive.
    nlohmann::json remembered = LocalFiles::ReadJson(kFile);
    remembered[fault.Name()] = accountId;
    LocalFiles::WriteJson(kFile, remembered);
}
