/*
 * Fills one record from the separate fields of a request and adds it to the shared list through
 * the other overload. The list and the caller hold the same object, which is what lets
 * DeleteRequestInfo find it later by comparing pointers.
 */
#include "services/mailbox/RequestInfo.h"

std::shared_ptr<RequestInfo> AppRequestObjectManager::AddRequestInfo(
    const std::string& requestId, const std::string& idOfSender, const std::string& nameOfSender,
    const std::string& objectId, const std::string& message, const std::string& action_type,
    const std::string& created_time) {
    auto request = std::make_shared<RequestInfo>();
    request->id = requestId;
    // Init ignores an empty sender id together with the name, so such a request keeps a blank
    // sender.
    request->senderInfo.Init(idOfSender, nameOfSender);
    request->objectInfo.id = objectId;
    request->message = message;
    request->action_type = action_type;
    request->created_time = created_time;
    AddRequestInfo(request);
    return request;
}
