/*
 * Binds a row to one request and carries the player's choice to the social network. Install fills
 * in the picture and the text, which each kind of row words through Describe. Accepting leads to
 * DeleteRequest, at once for a ship received and after a successful send for a ship asked for. The
 * row stays until OnDeleted has confirmed the deletion.
 */
#include "services/mailbox/RequestRows.h"

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/scene/Registration.h"
#include "services/social/FacebookAPI.h"
#include "services/social/SocialJson.h"

REGISTER_COMPONENT(RequestRow, FIELDS(avata, message, btAccept, btCancle), ACTIONS(DeleteRequest));
REGISTER_COMPONENT(RequestAskForControler, ACTIONS(AcceptRequest));
REGISTER_COMPONENT(RequestSendControler, ACTIONS(AcceptRequest));

void RequestRow::Install(std::shared_ptr<RequestInfo> request) {
    // A second Install is ignored, so the row keeps its first request.
    if (requestInfo) return;
    requestInfo = std::move(request);
    const glm::ivec2 size = avata->GetRect().GetSize();
    requestInfo->senderInfo.LoadAvata(size.x, size.y, {this, &Self::ShowAvatar});
    message->text = Describe(requestInfo->senderInfo.name);
    btAccept->interactable = true;
    if (btCancle) btCancle->interactable = true;
}

void RequestRow::DeleteRequest() { FacebookAPI::DeleteAppRequest(requestInfo->id, {this, &Self::OnDeleted}); }

void RequestRow::ShowAvatar(Sprite picture) {
    // A null picture leaves the image as it was.
    if (picture) avata->sprite = std::move(picture);
}

void RequestRow::OnDeleted(const SocialResult& result) {
    if (!FacebookAPI::CheckAnswer(result.error)) return;
    if (SocialJson::TextAt(SocialJson::Parse(result.text), "/success") != "true")
        return Log::Info("Error: Loi JSonData (result.Text)");
    // The record leaves the shared list before onRemoved, so listeners already see the list
    // without it. DestroyNow ends this row, so it has to come last and no member may be used after
    // it.
    AppRequestObjectManager::DeleteRequestInfo(requestInfo);
    onRemoved();
    Object().DestroyNow();
}

void RequestAskForControler::AcceptRequest() {
    const RequestInfo& request = *GetRequestInfo();
    FacebookAPI::SendObject("I send you a ship!", {request.senderInfo.id}, request.objectInfo.id,
                            {this, &Self::OnSent});
}

std::string RequestAskForControler::Describe(const std::string& senderName) const {
    return senderName.empty() ? "Unknown ask you for a ship!" : senderName + " has asked you for a ship!";
}

void RequestAskForControler::OnSent(const FBAPIResult& result) {
    if (!FacebookAPI::CheckAnswer(result.Error)) return;
    Log::Info("{}", result.RawResult);
    const nlohmann::json answer = SocialJson::Parse(result.RawResult);
    // Counts as sent unless "cancelled" is there without both "request" and "to". For example,
    // {"cancelled": true} keeps the row, while {"request": "1", "to": ["2"]} goes on to delete the
    // request.
    if (!answer.contains("cancelled") || (answer.contains("request") && answer.contains("to"))) DeleteRequest();
}

std::string RequestSendControler::Describe(const std::string& senderName) const {
    return (senderName.empty() ? "Unknown" : senderName) + " has sent you a ship.";
}
