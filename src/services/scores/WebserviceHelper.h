// The one client of the score service: a league's board, last week's result, and the submission of a score. Screens
// also get players' pictures through it.
//     request = WebserviceHelper::Instance().LoadLeaderboard(device, social, league, {this, &Board::OnAnswer});
//     void Board::OnAnswer(bool success, const WSError* error, const WSLeaderBoardResponse* result);
#pragma once

#include <string>

#include "platform/HttpClient.h"
#include "services/pictures/WebserviceImageLoader.h"
#include "services/scores/WSResponses.h"

// Called once. Error and result may be null and last only for the call; on success there is always a result.
template <class Result>
using WSCallback = Callback<bool, const WSError*, const Result*>;

class WebserviceHelper : public Trackable {
public:
    static inline const WSError nullResponseError{9001, "Can't connect to server"};
    static inline const WSError serverResponseError{9002, "Server Error"};

    static WebserviceHelper& Instance();
    static bool IsNetworkReachable();

    // Each returns the request in flight, which reads as absent from its callback on. An empty `social` is left out.
    Handle<HttpRequest> LoadLeaderboard(const std::string& deviceId, const std::string& social, int league,
                                        WSCallback<WSLeaderBoardResponse> onFinished);
    // `version` is that of the last result which the player has had.
    Handle<HttpRequest> LoadReward(const std::string& deviceId, const std::string& social, int version,
                                   WSCallback<WSLastWeekResultResponse> onFinished);
    // The score that is sent is the line-up's own.
    Handle<HttpRequest> submitScore(const std::string& device, const std::string& social, int league,
                                    const WSLeaderboardItem& team, WSCallback<WSBaseDataResponse> onFinished);

    // For the three results of WSResponses.h. With `enableRetry`, a request that gets no answer asks the player.
    template <class Result>
    Handle<HttpRequest> GetWS(const std::string& uri, WSCallback<Result> onFinished, bool enableRetry = false);
    template <class Result>
    Handle<HttpRequest> PostWS(const std::string& uri, const HttpFields& fields, WSCallback<Result> onFinished,
                               bool enableRetry = false);

    static std::string CalculateMD5Hash(const std::string& input);

    // See WebserviceImageLoader.
    Handle<HttpRequest> GetImage(const std::string& uri, const Trackable* target, Callback<Sprite> onFinished) {
        return imageLoader.LoadImage(uri, std::move(onFinished), target);
    }
    Handle<HttpRequest> GetImage(const std::string& uri, Callback<Sprite> onFinished) {
        return GetImage(uri, nullptr, std::move(onFinished));
    }
    void DeleteImageOnFinishedAction(const std::string& uri, const Trackable* target) {
        imageLoader.DeleteCallBack(uri, target);
    }
    void ClearImageCache();

    std::string serviceCheckVersionURL;  // The service's base address, ending in "/api".
    WebserviceImageLoader imageLoader;

private:
    WebserviceHelper();

    template <class Result>
    Handle<HttpRequest> Send(const HttpMessage& message, WSCallback<Result> onFinished, bool enableRetry);
    template <class Result>
    void OfferRetry(const HttpMessage& message, WSCallback<Result> onFinished);
};
