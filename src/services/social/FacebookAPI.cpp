/*
 * Turns the game's social calls into queries and dialogs of the platform's SocialNetwork, which is
 * looked up afresh each time. Queries that carry the access token pass through QueryIfLoggedIn,
 * which drops them silently when nobody is logged in; the invite, request and share dialogs make
 * the same check themselves. Answers go back raw, or reshaped into FBAPIResult by Converting and
 * LogInWith. The login routine chains Init and LogIn, each watched by a LoginPhase that a callback
 * ends or a time limit cuts off. The first name is kept between calls in variables shared by the
 * whole process.
 */
#include "services/social/FacebookAPI.h"

#include "core/Constant.h"
#include "core/popups/BaseManagerController.h"
#include "core/widgets/AlertPanel.h"
#include "core/widgets/LoadingCanvas.h"
#include "engine/core/Time.h"
#include "engine/render/Graphics.h"
#include "engine/render/art/Bitmap.h"
#include "platform/Platform.h"
#include "platform/Sharing.h"
#include "platform/SocialNetwork.h"
#include "platform/http/WebText.h"
#include "services/social/SocialJson.h"

namespace {

using Method = SocialNetwork::Method;

// In seconds, and counted for each phase by itself, so initialising and logging in may together
// take about twice this.
constexpr float kLoginTimeLimit = 60;

const std::vector<std::string> perms{"public_profile", "email", "user_friends"};
const std::vector<std::string> permsForPublic{"publish_actions"};

// Empty means not known, so a name that comes back empty is asked for again at the next call.
std::string fbFirstName;
std::string firstNameOwner;  // The account that it is the name of.
bool isLoadingFirstName = false;

SocialNetwork& Social() { return *Platform::Get().social; }

// Read anew for each query, so one made after a change of account carries the new account's token.
// The result becomes part of the query text, which is therefore not for the log.
std::string TokenOption() { return "access_token=" + WebText::Escape(Social().AccessToken()); }

// Ids come from other people's requests, so one must not be able to change the query around it.
std::string Node(const std::string& id) { return '/' + WebText::Escape(id); }

// The caller has built the query, token and all, before the check is made; when logged out, the
// text and the callback are simply dropped.
void QueryIfLoggedIn(Method method, const std::string& query, FacebookAPI::RawAnswer callback) {
    if (Social().IsLoggedIn()) Social().Query(method, query, std::move(callback));
}

// The wrapper is owned by the process, and the caller's callback travels inside it as a copy. A
// picture in the answer is not passed on, as FBAPIResult has no place for one.
FacebookAPI::RawAnswer Converting(FacebookAPI::Answer callback) {
    return {ProcessOwner(), [callback](const SocialResult& result) {
                callback({result.error, result.text, result.cancelled});
            }};
}

void LogInWith(const std::vector<std::string>& permissions, FacebookAPI::Answer callback) {
    const auto finish = [callback](const SignInResult& result) {
        // The session is written for a failed or cancelled login too, so a caller must go by Error
        // and Cancelled, not by RawResult. The platform marks success with an empty error text,
        // which becomes an absent Error here.
        const nlohmann::json session{{"user_id", Social().UserId()}, {"access_token", Social().AccessToken()}};
        callback({result.error.empty() ? std::nullopt : std::optional(result.error), session.dump(), result.cancelled});
    };
    if (Social().IsInitialized()) Social().LogIn(permissions, {ProcessOwner(), finish});
}

// One wait of the login routine.
struct LoginPhase : Trackable {
    // The flag is tested before the first wait, so a callback that came at once costs no step. The
    // timer already counts the step being waited for: with a step of 0.02 s, the limit of 60 would
    // be met after about 3000 waits.
    Routine RunOut() {
        for (float timer = Time::kFixedStep; !finished; timer += Time::kFixedStep) {
            co_await FixedStep();
            timedOut = timer >= kLoginTimeLimit;
            if (timedOut) break;
        }
    }

    void Finish() { finished = true; }

    void FinishLogin(const FBAPILoginResult& result) {
        // Set for failures as well, since it only ends the wait; `failed` is what keeps
        // DoActionLoginFb from reporting a login.
        finished = true;
        failed = result.Cancelled || result.Error;
        if (result.Cancelled) {
            AlertPanel::instance()->show(
                "Warning", "Please log in to Facebook to link your guest account to Facebook account", Constant::kOk);
        } else if (result.Error) {
            AlertPanel::instance()->show("Login Error", *result.Error, Constant::kOk);
        }
    }

    bool finished = false, timedOut = false, failed = false;
};

// Replaces the contents of the bitmap in place, so whoever shares the pointer finds the picture
// there once the frame has ended. The pointer must not be null.
Routine CaptureScreen(std::shared_ptr<Bitmap> texture) {
    co_await EndOfFrame();
    *texture = Graphics::Capture();
}

// The parameters are taken by value because the routine is suspended while it waits, and a
// reference to the caller's caption could be gone by the time it resumes.
Routine PostScreenShot(std::string caption, std::shared_ptr<Bitmap> texture) {
    if (!texture) {
        // The size is a placeholder: CaptureScreen overwrites the whole bitmap.
        texture = std::make_shared<Bitmap>(1, 1);
        co_await CaptureScreen(texture);
    }
    Platform::Get().sharing->SharePicture(caption, texture->EncodePng());
}

}  // namespace

bool FacebookAPI::IsLoggedIn() { return Social().IsLoggedIn(); }

bool FacebookAPI::IsInitialized() {
    Log::Info("INIT FB: {}", Social().IsInitialized() ? "True" : "False");
    return Social().IsInitialized();
}

std::string FacebookAPI::AccessTokenString() { return Social().AccessToken(); }

void FacebookAPI::Init(Callback<> onInitComplete, Callback<bool> onGameShown) {
    if (Social().IsInitialized()) return Social().ActivateApp();
    Log::Info("INIT");
    Social().Init(std::move(onInitComplete), std::move(onGameShown));
}

void FacebookAPI::LogIn(Answer callback) { LogInWith(perms, std::move(callback)); }

void FacebookAPI::LogInForPublish(Answer callback) { LogInWith(permsForPublic, std::move(callback)); }

void FacebookAPI::LogOut() { Social().LogOut(); }

Routine FacebookAPI::DoActionLoginFb(Callback<> onLoginFbFinished, Callback<> onStopCourotine) {
    LoadingCanvas::Instance()->Show();
    LoginPhase init, login;
    // Init leaves its callback uncalled on a network that is ready, so without this test the first
    // phase would wait out its full minute.
    if (!IsInitialized()) {
        Init({&init, &LoginPhase::Finish});
        co_await init.RunOut();
    }
    // Should the network still not be initialised here, LogIn does nothing and never calls back,
    // and only the time limit ends the second phase.
    if (!init.timedOut) {
        LogIn({&login, &LoginPhase::FinishLogin});
        co_await login.RunOut();
    }
    LoadingCanvas::Instance()->Hide();
    // After a timeout in the first phase the login was never started, so its `finished` is still
    // false and no success is reported.
    if (login.finished && !login.timedOut && !login.failed) onLoginFbFinished();
    onStopCourotine();
}

// There is no login check here and no token is added. With redirect=false the network answers with
// JSON that holds the picture's address, instead of with the image itself.
void FacebookAPI::LoadAvatar(const std::string& id, int w, Callback<const std::string&> OnFinished) {
    const auto finish = [OnFinished](const SocialResult& result) {
        if (result.error) Log::Info("Error Response:\n{}", *result.error);
        OnFinished(result.error ? "" : SocialJson::TextAt(SocialJson::Parse(result.text), "/data/url"));
    };
    Social().Query(Method::Get, fmt::format("{}/picture?width={}&redirect=false", Node(id), w),
                   {ProcessOwner(), finish});
}

void FacebookAPI::LoadFBFirstName(Callback<bool, const std::string&> OnFinished, int) {
    if (isLoadingFirstName) return;
    // Stores the current account and compares it with the one before: if the name of account A is
    // kept and B is now logged in, A's name is cleared and B's is requested.
    if (std::exchange(firstNameOwner, Social().UserId()) != Social().UserId()) fbFirstName.clear();
    if (!fbFirstName.empty()) {
        OnFinished(true, fbFirstName);
        return;
    }
    const auto finish = [OnFinished](const SocialResult& result) {
        // Cleared before OnFinished runs, so that the callback may itself ask for the name again.
        isLoadingFirstName = false;
        if (CheckAnswer(result.error)) fbFirstName = SocialJson::TextAt(SocialJson::Parse(result.text), "/first_name");
        OnFinished(!fbFirstName.empty(), fbFirstName);
    };
    // Set before the query goes out; set afterwards, it would undo the reset by an answer that
    // arrives inside the call, and block later requests.
    isLoadingFirstName = true;
    Social().Query(Method::Get, "/me?fields=first_name", {ProcessOwner(), finish});
}

void FacebookAPI::LoadPicture(const std::string& id, int w, int h, RawAnswer callback) {
    QueryIfLoggedIn(Method::Get, fmt::format("{}/picture?width={}&height={}&{}", Node(id), w, h, TokenOption()),
                    std::move(callback));
}

void FacebookAPI::GetName(const std::string& userID, RawAnswer callback) {
    QueryIfLoggedIn(Method::Get, Node(userID) + "?fields=name&" + TokenOption(), std::move(callback));
}

void FacebookAPI::GetFriendList(const std::string& idUser, RawAnswer callback) {
    QueryIfLoggedIn(Method::Get, Node(idUser) + "/friends?" + TokenOption(), std::move(callback));
}

void FacebookAPI::InvitePlayer(const std::string& appLinkUrl, const std::string& previewImageUrl, Answer callback) {
    if (IsLoggedIn()) Social().Invite(appLinkUrl, previewImageUrl, Converting(std::move(callback)));
}

void FacebookAPI::SendObject(const std::string& message, const std::vector<std::string>& to,
                             const std::string& objectId, Answer callback) {
    if (!IsLoggedIn()) return;
    Social().SendRequest({.action = AppRequest::Action::Send, .message = message, .objectId = objectId, .to = to},
                         Converting(std::move(callback)));
}

// The filter limits the player's choice to friends who already use the app, less those in
// `excludeIds`.
void FacebookAPI::AskForHelp(const std::string& message, const std::string& objectId,
                             const std::vector<std::string>& excludeIds, RawAnswer callback) {
    if (!IsLoggedIn()) return;
    Social().SendRequest({.action = AppRequest::Action::AskFor,
                          .message = message,
                          .objectId = objectId,
                          .filter = "app_users",
                          .excludeIds = excludeIds},
                         std::move(callback));
}

void FacebookAPI::ReadingAllRequest(RawAnswer callback) {
    QueryIfLoggedIn(Method::Get,
                    "/me/apprequests?fields==id,to,from,data,message,action_type,object,created_time&" + TokenOption(),
                    std::move(callback));
}

void FacebookAPI::DeleteAppRequest(const std::string& requestID, RawAnswer callback) {
    QueryIfLoggedIn(Method::Delete, Node(requestID) + '?' + TokenOption(), std::move(callback));
}

void FacebookAPI::Share(const std::string& contentURL, const std::string& contentTitle,
                        const std::string& contentDescription, const std::string& photoURL, RawAnswer callback) {
    if (IsLoggedIn()) Social().ShareLink({contentURL, contentTitle, contentDescription, photoURL}, std::move(callback));
}

// The link is fetched whether or not the player is logged in; the login matters only when the
// answer comes, and decides whether its text is logged.
void FacebookAPI::GetApplink() {
    const auto report = [](const SocialResult& result) {
        if (result.error) return Log::Info("Error Response:\n{}", *result.error);
        if (!IsLoggedIn()) return Log::Info("Login First Pls!");
        Log::Info("Get App link: {}", result.text);
    };
    Social().FetchDeferredAppLink({ProcessOwner(), report});
}

// The first match wins: an error, then a text, then a picture. An answer with both text and
// picture is logged by its text alone.
void FacebookAPI::CallbackUploadImage(const SocialResult& result) {
    if (result.error) return Log::Info("Error Response:\n{}", *result.error);
    if (!result.text.empty()) return Log::Info("Success Upload!");
    Log::Info("{}", result.picture ? "Success Response: texture\n" : "Empty Response\n");
}

RoutineHandle FacebookAPI::DoPostScreenShot(const std::string& caption, std::shared_ptr<Bitmap> texture) {
    return BaseManagerController::StartRoutine(PostScreenShot(caption, std::move(texture)));
}

RoutineHandle FacebookAPI::GetScreenshot(std::shared_ptr<Bitmap> texture) {
    return BaseManagerController::StartRoutine(CaptureScreen(std::move(texture)));
}

// The login state is read when the answer arrives, not when the request was made, so a logout in
// between turns a good answer into false.
bool FacebookAPI::CheckAnswer(const std::optional<std::string>& error) {
    if (error) {
        Log::Info("Error Response:\n{}", *error);
    } else if (!IsLoggedIn()) {
        Log::Info("Login cancelled by Player");
    }
    return !error && IsLoggedIn();
}
