// The mailbox's rows: a friend who asks for a ship, and one who has sent one. A row goes once its request has been
// deleted on the social network.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "services/mailbox/RequestInfo.h"

class Button;
class Image;
class Text;
struct FBAPIResult;
struct SocialResult;

class RequestRow : public Component {
    COMPONENT(RequestRow, Component)

public:
    // Once for each row. Its buttons are dead until then.
    void Install(std::shared_ptr<RequestInfo> request);
    const std::shared_ptr<RequestInfo>& GetRequestInfo() const { return requestInfo; }
    void DeleteRequest();

    Event<> onRemoved;

protected:
    virtual std::string Describe(const std::string& senderName) const = 0;

private:
    void ShowAvatar(Sprite picture);
    void OnDeleted(const SocialResult& result);

    Handle<Image> avata;
    Handle<Text> message;
    Handle<Button> btAccept;
    Handle<Button> btCancle;  // Optional.

    std::shared_ptr<RequestInfo> requestInfo;
};

class RequestAskForControler : public RequestRow {
    COMPONENT(RequestAskForControler, RequestRow)

public:
    // Sends a ship back.
    void AcceptRequest();

private:
    std::string Describe(const std::string& senderName) const override;
    void OnSent(const FBAPIResult& result);
};

class RequestSendControler : public RequestRow {
    COMPONENT(RequestSendControler, RequestRow)

public:
    // The ship is a courtesy: nothing is granted.
    void AcceptRequest() { DeleteRequest(); }

private:
    std::string Describe(const std::string& senderName) const override;
};
