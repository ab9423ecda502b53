// A sign-in provider with the few made-up accounts of Data/LocalAccounts, chosen in a simulated dialog. The last choice
// is remembered in "accounts.json". It fails under its own name or offline.
#pragma once

#include <optional>

#include "platform/SignInProvider.h"
#include "platform/local/support/ServiceFault.h"

class LocalSignIn : public SignInProvider, public Trackable {
public:
    static inline ServiceFault socialFault{"social"};
    static inline ServiceFault gameServiceFault{"game-service"};
    static inline ServiceFault playerHubFault{"player-hub"};

    // The fault's name is also the provider's, in the data and in the file.
    explicit LocalSignIn(const ServiceFault& fault) : fault(fault) {}

    void SignIn(Prompt prompt, Callback<const SignInResult&> answer) override;
    void SignOut() override;
    bool IsSignedIn() const override { return account.has_value(); }
    PlayerAccount Account() const override { return account.value_or(PlayerAccount{}); }

    // Signs the remembered player in, if there is one, without asking the network.
    void RestoreSession();

private:
    SignInResult Accept(int choice);
    void Remember(const std::string& accountId) const;

    const ServiceFault& fault;
    std::optional<PlayerAccount> account;
};
