/*
 * Talks to the score service: the public calls build an address or a form, and GetWS and PostWS
 * pass it to Send. An answer goes through OpenEnvelope, which turns failures into error envelopes,
 * and Deliver, which converts the data to the caller's type and calls back. A request that got no
 * answer can instead go to OfferRetry, where the player decides whether it is sent again.
 * Callbacks are passed by value all the way, since they outlive the call that started the request.
 */
#include "services/scores/WebserviceHelper.h"

#include "core/application/ApplicationManager.h"
#include "core/widgets/AlertPanel.h"
#include "core/widgets/LoadingCanvas.h"
#include "data/BuildSettings.h"
#include "platform/Platform.h"
#include "platform/http/WebText.h"
#include "services/scores/WSRootResponse.h"

namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

// Keeps any cache on the way from answering in the service's place.
std::string WithTimeStamp(const std::string& uri) {
    // A tick is a ten-millionth of a second, so requests one second apart differ by 10,000,000.
    // "/board?league=1" gets "&t=..." and an address without a query gets "?t=...".
    const Ticks now = Calendar::Now() - kMinDate;
    return fmt::format("{}{}t={}", uri, uri.find('?') == std::string::npos ? '?' : '&', now.count());
}

// Puts the player's identity in front of the fields of a call. An empty social id is left out
// altogether, so the service receives "device" alone and no blank "social".
HttpFields Identified(const std::string& device, const std::string& social, const HttpFields& rest) {
    HttpFields fields{{"device", device}};
    if (!social.empty()) fields.emplace_back("social", social);
    fields.insert(fields.end(), rest.begin(), rest.end());
    return fields;
}

// Always yields an envelope, so Deliver needs no case of its own for a lost or unreadable answer.
// Both error envelopes keep status 0, which IsSuccess reads as failure, and an empty object as
// data.
WSRootResponse OpenEnvelope(const HttpResponse& response) {
    if (!response.Arrived()) {
        ApplicationManager::LogEvent("bug_9001_connection_error");
        return {.error = WebserviceHelper::nullResponseError};
    }
    try {
        return WSRootResponse::Read(response.body);
    } catch (const JsonError& error) {
        Log::Info("Response is not valid:{}", error.what());
        ApplicationManager::LogEvent("bug_9002_server_error");
        return {.error = WebserviceHelper::serverResponseError};
    }
}

// Calls back exactly once. When the data does not fit, the callback gets false, an error and a
// null result. Otherwise it gets a result even if the service reported a failure, so success has
// to be checked separately. The error and the result may live only as long as the call, so a
// callback must copy what it wants to keep.
template <class Result>
void Deliver(const WSRootResponse& envelope, const WSCallback<Result>& onFinished) {
    Result result;
    try {
        result = envelope.Parse<Result>();
    } catch (const JsonError&) {
        ApplicationManager::LogEvent("bug_9003_data_error");
        onFinished(false, &WebserviceHelper::serverResponseError, nullptr);
        return;
    }
    // Outside the try block, so that a JsonError thrown by the callback itself is not taken for
    // bad data and answered with a second call.
    onFinished(envelope.IsSuccess(), envelope.error ? &*envelope.error : nullptr, &result);
}

}  // namespace

WebserviceHelper::WebserviceHelper() : serviceCheckVersionURL(BuildSettings::Get().scoreServiceUrl) {
    // A build without a configured address uses the local service. All the calls below start from
    // this one base address.
    if (serviceCheckVersionURL.empty()) serviceCheckVersionURL = HttpClient::kLocalScoreService;
}

WebserviceHelper& WebserviceHelper::Instance() {
    // Created on first use and never destroyed, so code that runs while the program shuts down can
    // still reach it.
    static WebserviceHelper& client = *new WebserviceHelper;
    return client;
}

bool WebserviceHelper::IsNetworkReachable() { return Platform::Get().http->IsNetworkReachable(); }

Handle<HttpRequest> WebserviceHelper::LoadLeaderboard(const std::string& deviceId, const std::string& social,
                                                      int league, WSCallback<WSLeaderBoardResponse> onFinished) {
    const HttpFields query =
        Identified(deviceId, social, {{"league", std::to_string(league)}, {"v", BuildSettings::Get().version}});
    return GetWS(serviceCheckVersionURL + "/board?" + WebText::EncodeFields(query), std::move(onFinished));
}

Handle<HttpRequest> WebserviceHelper::LoadReward(const std::string& deviceId, const std::string& social, int version,
                                                 WSCallback<WSLastWeekResultResponse> onFinished) {
    const HttpFields query = Identified(deviceId, social, {{"version", std::to_string(version)}});
    return GetWS(serviceCheckVersionURL + "/reward?" + WebText::EncodeFields(query), std::move(onFinished));
}

Handle<HttpRequest> WebserviceHelper::submitScore(const std::string& device, const std::string& social, int league,
                                                  const WSLeaderboardItem& team,
                                                  WSCallback<WSBaseDataResponse> onFinished) {
    // The same text is sent as "score" and hashed for "checksum", so the two cannot differ in
    // format. A score of 1200 is hashed as the salt followed by "1200".
    const std::string score = std::to_string(team.score);
    const HttpFields form = Identified(device, social,
                                       {{"league", std::to_string(league)},
                                        {"team", JsonFieldOnlyMapper::ToJson(team)},
                                        {"score", score},
                                        {"checksum", CalculateMD5Hash(BuildSettings::Get().scoreSalt + score)},
                                        {"v", BuildSettings::Get().version}});
    return PostWS(serviceCheckVersionURL + "/game", form, std::move(onFinished));
}

template <class Result>
Handle<HttpRequest> WebserviceHelper::GetWS(const std::string& uri, WSCallback<Result> onFinished, bool enableRetry) {
    // The message has no form, which is how OfferRetry later tells a GET from a POST.
    return Send({WithTimeStamp(uri)}, std::move(onFinished), enableRetry);
}

template <class Result>
Handle<HttpRequest> WebserviceHelper::PostWS(const std::string& uri, const HttpFields& fields,
                                             WSCallback<Result> onFinished, bool enableRetry) {
    return Send({uri, fields}, std::move(onFinished), enableRetry);
}

template <class Result>
Handle<HttpRequest> WebserviceHelper::Send(const HttpMessage& message, WSCallback<Result> onFinished,
                                           bool enableRetry) {
    const auto finish = [=, this](const HttpResponse& response) {
        if (!response.Arrived()) Log::Info("RESPONSE IS NULL");
        // Returns before OpenEnvelope, so onFinished hears nothing yet and no connection error is
        // logged; OfferRetry takes over the duty to call back.
        if (!response.Arrived() && enableRetry) return OfferRetry(message, onFinished);
        Deliver(OpenEnvelope(response), onFinished);
    };
    return Platform::Get().http->Send(message, {this, finish});
}

// Asks the player whether to send the request again. Cancel reports a failure with a null result;
// trying again repeats the request with retry still on, so another lost answer brings the question
// back. onFinished is therefore called after a Cancel or once an answer has arrived.
template <class Result>
void WebserviceHelper::OfferRetry(const HttpMessage& message, WSCallback<Result> onFinished) {
    const auto onChosen = [=, this](int button) {
        if (button == AlertPanel::kCancelIndex) {
            onFinished(false, &nullResponseError, nullptr);
        } else if (message.form) {
            LoadingCanvas::Instance()->Show();
            PostWS(message.url, *message.form, onFinished, true);
        } else {
            GetWS(message.url, onFinished, true);
        }
    };
    // For a POST the loading screen makes way for the question and returns if the player tries
    // again. After a Cancel it stays hidden. A GET leaves it alone.
    if (message.form) LoadingCanvas::Instance()->Hide();
    AlertPanel::instance()->show(Constant::kError, nullResponseError.message, Constant::kTryAgain, Constant::kCancel,
                                 {this, onChosen});
}

std::string WebserviceHelper::CalculateMD5Hash(const std::string& input) { return WebText::Md5(input); }

// Besides the stored pictures this drops the waiting callbacks and aborts their downloads, so
// whoever was waiting for a picture is not called and has to ask again.
void WebserviceHelper::ClearImageCache() {
    imageLoader.ClearStore();
    imageLoader.ClearCallback();
}

// The bodies of GetWS and PostWS are in this file, so other files can link only against the result
// types instantiated here. A new response type that is requested from elsewhere needs its own line
// below.
#define INSTANTIATE_REQUESTS(Result)                                                                                 \
    template Handle<HttpRequest> WebserviceHelper::GetWS(const std::string&, WSCallback<Result>, bool);              \
    template Handle<HttpRequest> WebserviceHelper::PostWS(const std::string&, const HttpFields&, WSCallback<Result>, \
                                                          bool)

INSTANTIATE_REQUESTS(WSBaseDataResponse);
INSTANTIATE_REQUESTS(WSLeaderBoardResponse);
INSTANTIATE_REQUESTS(WSLastWeekResultResponse);
