#include "platform/local/LocalSocialNetwork.h"

#include "platform/ServiceAnswers.h"
#include "platform/local/LocalAnalytics.h"
#include "platform/local/support/Journal.h"

void LocalSocialNetwork::Init(Callback<> onComplete, Callback<bool> onGameShown) {
    if (onGameShown) gameShown = std::move(onGameShown);
    const auto finish = [this, onComplete] {
        initialized = true;
        session.RestoreSession();
        onComplete();
    };
    ServiceAnswers::Post(Callback<>{this, finish});
}

void LocalSocialNetwork::ActivateApp() { Journal::Append(LocalAnalytics::kFile, "social activation"); }

void LocalSocialNetwork::LogIn(const std::vector<std::string>&, Callback<const SignInResult&> answer) {
    const auto finish = [this, answer](const SignInResult& result) {
        gameShown(true);
        answer(result);
    };
    gameShown(false);
    session.SignIn(SignInProvider::Prompt::Allowed, {this, finish});
}

void LocalSocialNetwork::LoadOwnPicture(int, Callback<const std::string&> answer) {
    ServiceAnswers::Post(answer, LocalSignIn::socialFault.IsUnreachable() ? "" : session.Account().avatarUrl);
}
