// A service that tells who the player is. The game signs in through ApplicationManager and reads the account here.
#pragma once

#include <string>

#include "engine/core/Callback.h"

struct PlayerAccount {
    // A simulated account's avatar address is this followed by the name of one of the game's own sprites.
    static constexpr const char* kArtScheme = "art://";

    std::string id;
    std::string name;
    std::string avatarUrl;
};

// Neither cancelled nor with an error: the player is signed in.
struct SignInResult {
    bool cancelled = false;
    std::string error{};
};

class SignInProvider {
public:
    enum class Prompt { Allowed, Never };

    virtual ~SignInProvider() = default;

    // Without a prompt it succeeds only for a player who has signed in on this device before.
    virtual void SignIn(Prompt prompt, Callback<const SignInResult&> answer) = 0;
    virtual void SignOut() = 0;
    virtual bool IsSignedIn() const = 0;
    // All empty while signed out.
    virtual PlayerAccount Account() const = 0;
};
