// What screens ask of the social network: the player's name and picture, invites, requests between friends, and
// sharing a screenshot. An operation that needs a logged-in player or an initialised network does nothing without one,
// and never calls back. The account login itself is ApplicationManager's.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/routines/Routine.h"
#include "platform/SocialResult.h"

struct Bitmap;

struct FBAPIResult {
    std::optional<std::string> Error;
    std::string RawResult;  // JSON. A login's holds the access token, so it is not for the log.
    bool Cancelled = false;
};
using FBAPILoginResult = FBAPIResult;
using FBAPIInviteResult = FBAPIResult;
using FBAPIAppRequestResult = FBAPIResult;

class FacebookAPI {
public:
    using Answer = Callback<const FBAPIResult&>;
    using RawAnswer = Callback<const SocialResult&>;

    static bool IsLoggedIn();
    static bool IsInitialized();
    static std::string AccessTokenString();

    // When it is initialised already, this only reports an activation.
    static void Init(Callback<> onInitComplete = {}, Callback<bool> onGameShown = {});
    static void LogIn(Answer callback = {});
    static void LogInForPublish(Answer callback = {});
    static void LogOut();
    // Initialises and logs in under the loading overlay, with a minute for each. `onStopCourotine` always comes last.
    static Routine DoActionLoginFb(Callback<> onLoginFbFinished, Callback<> onStopCourotine);

    // The address of the picture of `id`, which may be "me"; empty on failure.
    static void LoadAvatar(const std::string& id, int w, Callback<const std::string&> OnFinished);
    // Answers at once when the name is known. A call made while a request runs is dropped.
    static void LoadFBFirstName(Callback<bool, const std::string&> OnFinished, int retryCount = 1);
    static void LoadPicture(const std::string& id, int w, int h, RawAnswer callback);
    static void GetName(const std::string& userID, RawAnswer callback);
    static void GetFriendList(const std::string& idUser, RawAnswer callback);

    static void InvitePlayer(const std::string& appLinkUrl, const std::string& previewImageUrl, Answer callback = {});
    // With nobody in `to`, the player picks a friend.
    static void SendObject(const std::string& message, const std::vector<std::string>& to, const std::string& objectId,
                           Answer callback = {});
    static void AskForHelp(const std::string& message, const std::string& objectId,
                           const std::vector<std::string>& excludeIds, RawAnswer callback);
    static void ReadingAllRequest(RawAnswer callback);
    static void DeleteAppRequest(const std::string& requestID, RawAnswer callback);

    static void Share(const std::string& contentURL, const std::string& contentTitle,
                      const std::string& contentDescription, const std::string& photoURL, RawAnswer callback);
    // Only logs it.
    static void GetApplink();
    static void CallbackUploadImage(const SocialResult& result);

    // Both outlive their caller. Without a picture, the screen is shared as it is at the end of this frame.
    static RoutineHandle DoPostScreenShot(const std::string& caption, std::shared_ptr<Bitmap> texture = nullptr);
    static RoutineHandle GetScreenshot(std::shared_ptr<Bitmap> texture);

    // False, with the reason in the log, for an error or an answer that finds the player logged out.
    static bool CheckAnswer(const std::optional<std::string>& error);
};
