/*
 * Connects the buttons of three panels to the social wrapper and the mailbox, and logs or shows
 * what comes back. The first panel is a chain of callbacks: OnStart locks its buttons, the end of
 * initialisation unlocks login, and a successful login trades that button for the other two. The
 * actions of the second are separate calls, of which only the screenshot brings something back to
 * the panel. The third shows a count of mail, which a login or a received reward refreshes.
 */
#include "devtools/showcases/SocialTests.h"

#include "core/Constant.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/render/art/Bitmap.h"
#include "engine/scene/Registration.h"
#include "services/mailbox/MailBoxManagerController.h"
#include "services/social/FacebookAPI.h"

REGISTER_COMPONENT(TestFbInWp, FIELDS(btnLogin, btnInviteFriend, btnSendObject, previewImageUrl),
                   ACTIONS(OnClickLogin, OnClickInvite, OnClickSend));
REGISTER_COMPONENT(FacebookTest, FIELDS(image), ACTIONS(OnInit, OnLogin, OnPost, GetScreenshot));
REGISTER_COMPONENT(MailBoxTest, FIELDS(txtCount), ACTIONS(OnClickLogin, OnClickOpen));

void TestFbInWp::OnStart() {
    btnLogin->interactable = btnInviteFriend->interactable = btnSendObject->interactable = false;
    // With the wrapper already initialised, Init is skipped, so its completion step is run by
    // hand; login would stay locked otherwise.
    if (FacebookAPI::IsInitialized()) return OnInitComplete();
    FacebookAPI::Init({this, &Self::OnInitComplete},
                      {this, [](bool isShowing) { Log::Info("Is game showing? {}", isShowing); }});
}

void TestFbInWp::OnInitComplete() {
    Log::Info("FB.Init completed: Is user logged in? {}", FacebookAPI::IsLoggedIn());
    btnLogin->interactable = true;
}

void TestFbInWp::OnClickLogin() { FacebookAPI::LogIn({this, &Self::OnLoggedIn}); }

void TestFbInWp::OnLoggedIn(const FBAPIResult& result) {
    // After a failed login the buttons stay as they are, so login can be clicked again.
    if (!FacebookAPI::CheckAnswer(result.Error)) return;
    Log::Info(">>> Logged in");  // Not the raw result, which holds the token.
    btnLogin->interactable = false;
    btnInviteFriend->interactable = btnSendObject->interactable = true;
}

void TestFbInWp::OnClickInvite() {
    const auto report = [](const FBAPIResult& result) {
        // The error is dereferenced only once it is known to be set.
        if (result.Error) return Log::Info("Error Response:\n{}", *result.Error);
        if (!FacebookAPI::IsLoggedIn()) return Log::Info("Player is not Login!");
        Log::Info("InviteFriends :{}", result.RawResult);
    };
    FacebookAPI::InvitePlayer(Constant::kApplinkUrl(), previewImageUrl, {this, report});
}

void TestFbInWp::OnClickSend() {
    const auto report = [](const FBAPIResult& result) {
        if (FacebookAPI::CheckAnswer(result.Error)) Log::Info("SendRequest call back {}", result.RawResult);
    };
    FacebookAPI::SendObject("I send you an Energy!", {}, Constant::kFBEnergyId(), {this, report});
}

void FacebookTest::OnInit() { FacebookAPI::Init(); }

void FacebookTest::OnLogin() { FacebookAPI::LogInForPublish(); }

void FacebookTest::OnPost() { FacebookAPI::DoPostScreenShot("Some Test"); }

Routine FacebookTest::GetScreenshot() {
    // A placeholder of one pixel, held by a shared pointer across the wait. Its size is read only
    // afterwards, so the sprite gets whatever size the capture left.
    const auto picture = std::make_shared<Bitmap>(1, 1);
    co_await FacebookAPI::GetScreenshot(picture);
    image->sprite = Sprite::FromPixels(picture->width, picture->height, picture->bytes);
}

Routine MailBoxTest::OnClickLogin() { return FacebookAPI::DoActionLoginFb({this, &Self::RefreshCount}, {}); }

void MailBoxTest::OnClickOpen() {
    MailBoxManagerController& mailbox = MailBoxManagerController::Instance();
    mailbox.onReceivedReward.Add({this, &Self::RefreshCount});
    mailbox.Show();
}

void MailBoxTest::RefreshCount() {
    // The label keeps its old text until the count arrives.
    MailBoxManagerController::GetCountMail(
        {this, [this](int count) { txtCount->text = fmt::format("Requests waiting: {}", count); }});
}
