// Keeps the between-games video and the rewarded video loaded, and reports their analytics. The home screen and the
// shops decide when one is shown. It outlives scenes. A screen that offers a reward subscribes to it:
//     AdvertisingManager::Instance()->rewardBasedVideo->rewarded.Add({this, &Shop::OnRewarded});
#pragma once

#include <memory>
#include <string>

#include "core/Singleton.h"
#include "platform/AdNetwork.h"

class AdvertisingManager : public Component, private Singleton<AdvertisingManager> {
    COMPONENT(AdvertisingManager, Component)

public:
    // Wakes the one in the scene if it has yet to; absent where there is none.
    static Handle<AdvertisingManager> Instance();

    // A paying player gets no between-games video.
    void LoadAdIfNeeded();

    bool IsVideoReady() const { return video && video->IsLoaded(); }
    void ShowVideo();
    bool IsRewardedVideoReady() const { return rewardBasedVideo->IsLoaded(); }
    void ShowRewardedVideo();

    // The plain interstitial, which the game's flow does not use.
    void RequestInterstitial() { interstitial = RequestOn(interstitialUnitId); }
    bool IsInterstitialReady() const { return interstitial && interstitial->IsLoaded(); }
    void ShowInterstitial();

    void OnWake() override;

    std::shared_ptr<Advert> rewardBasedVideo;
    bool isRewarded = false;  // The last rewarded video reached its reward.

private:
    friend class Singleton<AdvertisingManager>;

    void Init();
    AdRequest CreateAdRequest(const std::string& unitId) const;
    // Null for an empty unit.
    std::shared_ptr<Advert> RequestOn(const std::string& unitId);
    void RequestVideo() { video = RequestOn(videoUnitId); }
    void RequestRewardedVideo();

    void OnInterstitialClosed();
    void OnRewardedVideoStarted();
    void OnRewardedVideoRewarded();
    void OnRewardedVideoClosed();

    std::string appId, interstitialUnitId, videoUnitId, rewardedUnitId;
    std::string testDeviceId;

    std::shared_ptr<Advert> interstitial;
    std::shared_ptr<Advert> video;
};
