// The social network over a local sign-in, whose login lasts from one start to the next. Fails as "social" or offline.
#pragma once

#include "platform/SocialNetwork.h"
#include "platform/local/LocalSignIn.h"
#include "platform/local/LocalSocialGraph.h"

// Login state is not kept here but read from the session, so the login, the user id and the access
// token can't disagree.
class LocalSocialNetwork : public SocialNetwork, public Trackable {
public:
    static constexpr const char* kSentFile = "sent.log";  // What the player has sent to friends.

    void Init(Callback<> onComplete, Callback<bool> onGameShown) override;
    // Stays false until the posted part of Init has run, not just until Init returns.
    bool IsInitialized() const override { return initialized; }
    void ActivateApp() override;

    void LogIn(const std::vector<std::string>& permissions, Callback<const SignInResult&> answer) override;
    void LogOut() override { session.SignOut(); }
    bool IsLoggedIn() const override { return session.IsSignedIn(); }
    std::string UserId() const override { return session.Account().id; }
    // Derived from the user id, so it is the same at each login of one account.
    std::string AccessToken() const override { return IsLoggedIn() ? "local-" + UserId() : ""; }

    void Query(Method method, const std::string& query, Answer answer) override;
    void FetchDeferredAppLink(Answer answer) override;

    void SendRequest(const AppRequest& request, Answer answer) override;
    void Invite(const std::string& appLinkUrl, const std::string& previewImageUrl, Answer answer) override;
    void ShareLink(const SharedLink& link, Answer answer) override;

private:
    // True when somebody is logged in and the service can be reached; queries and sending depend
    // on it.
    bool IsOpen() const;
    void AskForFriend(const std::string& title, const std::string& message,
                      std::vector<LocalSocialGraph::Friend> friends, Answer answer);

    LocalSignIn session{LocalSignIn::socialFault};
    // Called with false before a dialog and with true after it.
    Callback<bool> gameShown;
    bool initialized = false;
    // Gives the request ids, which begin at 1 again with each new object.
    int requestsSent = 0;
};
