/*
 * Joins a sign-in session, the social graph and simulated dialogs into one network. Queries are
 * answered from the graph for the session's account. Everything sent to a friend goes through
 * AskForFriend, which lets the player pick one, writes the journal and builds the reply. The game
 * is told that it is hidden before a dialog opens and that it is shown again before the answer
 * goes out.
 */
#include "platform/local/LocalSocialNetwork.h"

#include <nlohmann/json.hpp>

#include "platform/ServiceAnswers.h"
#include "platform/local/LocalAnalytics.h"
#include "platform/local/support/Journal.h"
#include "platform/local/support/SimulatedDialog.h"

namespace {

const SocialResult kRefused{.error = "The social network could not be reached, or nobody is logged in"};

}  // namespace

void LocalSocialNetwork::Init(Callback<> onComplete, Callback<bool> onGameShown) {
    // An empty handler leaves an earlier one in place.
    if (onGameShown) gameShown = std::move(onGameShown);
    const auto finish = [this, onComplete] {
        initialized = true;
        // The session is restored before the callback runs, so the game can already ask there
        // whether the player is logged in.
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

void LocalSocialNetwork::Query(Method method, const std::string& query, Answer answer) {
    // The graph is asked at once and only the answer is posted, so a deletion has taken effect
    // when Query returns.
    ServiceAnswers::Post(answer, IsOpen() ? LocalSocialGraph::Answer(session.Account(), method, query) : kRefused);
}

void LocalSocialNetwork::SendRequest(const AppRequest& request, Answer answer) {
    const std::string title = request.action == AppRequest::Action::Send ? "Send a gift" : "Ask for help";
    std::vector<LocalSocialGraph::Friend> friends = LocalSocialGraph::Friends();
    // An exclusion outweighs an explicit recipient, and an empty "to" means everybody. With "to"
    // holding A and B and B excluded, only A is offered.
    std::erase_if(friends, [&](const LocalSocialGraph::Friend& person) {
        return std::ranges::count(request.excludeIds, person.id) > 0 ||
               (!request.to.empty() && std::ranges::count(request.to, person.id) == 0);
    });
    AskForFriend(title, request.message, friends, std::move(answer));
}

void LocalSocialNetwork::Invite(const std::string& appLinkUrl, const std::string&, Answer answer) {
    AskForFriend("Invite a friend", appLinkUrl, LocalSocialGraph::Friends(), std::move(answer));
}

void LocalSocialNetwork::ShareLink(const SharedLink& link, Answer answer) {
    AskForFriend(link.title, link.description + '\n' + link.url, LocalSocialGraph::Friends(), std::move(answer));
}

void LocalSocialNetwork::FetchDeferredAppLink(Answer answer) {
    ServiceAnswers::Post(answer, IsOpen() ? SocialResult{.text = "{}"} : kRefused);
}

bool LocalSocialNetwork::IsOpen() const { return IsLoggedIn() && !LocalSignIn::socialFault.IsUnreachable(); }

void LocalSocialNetwork::AskForFriend(const std::string& title, const std::string& message,
                                      std::vector<LocalSocialGraph::Friend> friends, Answer answer) {
    std::vector<SimulatedDialog::Choice> choices;
    for (const auto& person : friends)
        choices.push_back({person.name.empty() ? "A friend" : person.name, person.avatar});

    // The friends are captured by copy, in the order of the choices, so the chosen index still
    // fits when the dialog closes.
    const auto send = [=, this](int choice) -> SocialResult {
        if (choice == SimulatedDialog::kCancelled) return {.text = R"({"cancelled":true})", .cancelled = true};
        // Checked after the choice: the dialog also opens when nobody is logged in, and picking a
        // friend is then refused. A cancelled dialog is reported as cancelled either way.
        if (!IsOpen()) return kRefused;
        const std::string& recipient = friends.at(choice).id;
        Journal::Append(kSentFile, fmt::format("{} to {}: {}", title, recipient, message));
        return {.text = nlohmann::json{{"request", std::to_string(++requestsSent)}, {"to", recipient}}.dump()};
    };
    const auto finish = [=, this](int choice) {
        gameShown(true);
        ServiceAnswers::Post(answer, send(choice));
    };
    gameShown(false);
    SimulatedDialog::Ask(title, message, choices, {this, finish});
}
