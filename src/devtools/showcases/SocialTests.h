// The panels of Scenes/Dev/Social and Scenes/Dev/Mailbox, which try out the social network's wrapper by hand.
#pragma once

#include <string>

#include "engine/scene/Component.h"

class Button;
class Image;
class Text;
struct FBAPIResult;

// Login, an invite and a gift.
class TestFbInWp : public Component {
    COMPONENT(TestFbInWp, Component)

public:
    void OnClickLogin();
    void OnClickInvite();
    void OnClickSend();

    void OnStart() override;

private:
    void OnInitComplete();
    void OnLoggedIn(const FBAPIResult& result);

    Handle<Button> btnLogin, btnInviteFriend, btnSendObject;
    std::string previewImageUrl;
};

// Screenshots, and sharing them.
class FacebookTest : public Component {
    COMPONENT(FacebookTest, Component)

public:
    void OnInit();
    void OnLogin();
    void OnPost();
    Routine GetScreenshot();

private:
    Handle<Image> image;
};

class MailBoxTest : public Component {
    COMPONENT(MailBoxTest, Component)

public:
    Routine OnClickLogin();
    void OnClickOpen();

private:
    void RefreshCount();

    Handle<Text> txtCount;
};
