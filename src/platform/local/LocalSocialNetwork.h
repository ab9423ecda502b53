// The social network over a local sign-in, whose login lasts from one start to the next. Fails as "social" or offline.
#pragma once

#include "platform/SocialNetwork.h"
#include "platform/local/LocalSignIn.h"

class LocalSocialNetwork : public SocialNetwork, public Trackable {
public:
    void Init(Callback<> onComplete, Callback<bool> onGameShown) override;
    bool IsInitialized() const override { return initialized; }
    void ActivateApp() override;

    void LogIn(const std::vector<std::string>& permissions, Callback<const SignInResult&> answer) override;
    void LogOut() override { session.SignOut(); }
    bool IsLoggedIn() const override { return session.IsSignedIn(); }
    std::string UserId() const override { return session.Account().id; }
    std::string AccessToken() const override { return IsLoggedIn() ? "local-" + UserId() : ""; }

    void LoadOwnPicture(int width, Callback<const std::string&> answer) override;

private:
    LocalSignIn session{LocalSignIn::socialFault};
    Callback<bool> gameShown;
    bool initialized = false;
};
