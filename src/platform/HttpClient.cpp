/*
 * Wraps the caller's answer in one owned by a request object, so that aborting the request also
 * drops the answer.
 */
#include "platform/HttpClient.h"

Handle<HttpRequest> HttpClient::Send(const HttpMessage& message, Answer answer) {
    const auto request = std::make_shared<HttpRequest>();
    const auto finish = [request, answer](const HttpResponse& response) {
        request->Abort();
        answer(response);
    };
    Transfer(message, {request.get(), finish});
    return request.get();
}
