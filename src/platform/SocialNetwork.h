// The social network. It must be initialised before anything else is asked of it, and then remembers the last login.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "platform/SignInProvider.h"
#include "platform/SocialResult.h"

// A gift or a plea between friends.
struct AppRequest {
    enum class Action { Send, AskFor };

    Action action = Action::Send;
    std::string message;
    std::string objectId;
    std::vector<std::string> to{};  // With nobody named, the player chooses.
    std::string filter{};           // Narrows the friends to choose from.
    std::vector<std::string> excludeIds{};
};

struct SharedLink {
    std::string url, title, description, photoUrl;
};

class SocialNetwork {
public:
    using Answer = Callback<const SocialResult&>;
    enum class Method { Get, Delete };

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

    // A path with its options, such as "/me?fields=first_name".
    virtual void Query(Method method, const std::string& query, Answer answer) = 0;
    virtual void FetchDeferredAppLink(Answer answer) = 0;

    // These show the network's own dialog.
    virtual void SendRequest(const AppRequest& request, Answer answer) = 0;
    virtual void Invite(const std::string& appLinkUrl, const std::string& previewImageUrl, Answer answer) = 0;
    virtual void ShareLink(const SharedLink& link, Answer answer) = 0;
};
