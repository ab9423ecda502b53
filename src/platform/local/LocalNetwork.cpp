/*
 * Sends each message one of three ways: to a failure while offline, to the score service held
 * here, or to libcurl.
 */
#include "platform/local/LocalNetwork.h"

#include "platform/ServiceAnswers.h"
#include "platform/http/CurlTransfers.h"
#include "platform/local/support/ServiceFault.h"

bool LocalNetwork::IsNetworkReachable() const { return !ServiceFault::IsOffline(); }

void LocalNetwork::Transfer(const HttpMessage& message, Answer answer) {
    const std::string_view base = kLocalScoreService;
    if (!IsNetworkReachable()) {
        ServiceAnswers::Post(answer, HttpResponse{.failure = "The device is offline"});
    } else if (message.url.starts_with(base)) {
        ServiceAnswers::Post(answer, scoreService.Serve(message.url.substr(base.size()), message.form));
    } else {
        CurlTransfers::Start(message, options, std::move(answer));
    }
}
