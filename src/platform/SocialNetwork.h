// The social network. It must be initialised before anything else is asked of it, and then remembers the last login.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "platform/SignInProvider.h"

class SocialNetwork {
public:
    virtual ~SocialNetwork() = default;

    // `onGameShown` hears false when the network's own screens cover the game, and true when they have gone.
    virtual void Init(Callback<> onComplete, Callback<bool> onGameShown) = 0;
    virtual bool IsInitialized() const = 0;
    // Tells the network that the player has opened the game.
    virtual void ActivateApp() = 0;

    // No permissions ask for the public profile alone.
    virtual void LogIn(const std::vector<std::string>& permissions, Callback<const SignInResult&> answer) = 0;
    virtual void LogOut() = 0;
    virtual bool IsLoggedIn() const = 0;
    // Both are empty while logged out.
    virtual std::string UserId() const = 0;
    virtual std::string AccessToken() const = 0;

    // The address of the player's own picture; empty when there is none.
    virtual void LoadOwnPicture(int width, Callback<const std::string&> answer) = 0;
};
