/*
 * Requests adverts ahead of time and asks for the next when one closes. Init hooks up a single
 * rewarded video that is loaded again and again, while the other kinds get a new object for each
 * request. The Show functions only log when nothing is loaded. For a rewarded video, isRewarded
 * carries the outcome from its start to its close.
 */
#include "services/adverts/AdvertisingManager.h"

#include "core/application/ApplicationManager.h"
#include "data/DataManager.h"
#include "engine/scene/Registration.h"
#include "platform/Platform.h"

REGISTER_COMPONENT(AdvertisingManager, FIELDS(appId, interstitialUnitId, videoUnitId, rewardedUnitId, testDeviceId));

Handle<AdvertisingManager> AdvertisingManager::Instance() {
    const Handle<AdvertisingManager> manager = FindInstance();
    // A caller may come before this component has woken. Repeating the wake is harmless, as OnWake
    // does nothing once rewardBasedVideo is set.
    if (manager) manager->OnWake();
    return manager;
}

void AdvertisingManager::OnWake() {
    // The pointer doubles as the mark that Init has run. IsRewardedVideoReady follows it without a
    // test, so it must not be called earlier.
    if (!rewardBasedVideo && RegisterPersistentInstance()) Init();
}

void AdvertisingManager::Init() {
    AdNetwork& network = *Platform::Get().adverts;
    network.Initialize({.appId = appId, .pausesGame = true, .hasConsent = true});
    rewardBasedVideo = network.RewardedVideo();
    rewardBasedVideo->started.Add({this, &Self::OnRewardedVideoStarted});
    rewardBasedVideo->rewarded.Add({this, &Self::OnRewardedVideoRewarded});
    rewardBasedVideo->closed.Add({this, &Self::OnRewardedVideoClosed});
}

void AdvertisingManager::LoadAdIfNeeded() {
    // A video still loading is not ready either, so a call at that time replaces it with a new
    // request. Paying players skip this line but still get the rewarded video.
    if (!Profile().isPayingUser && !IsVideoReady()) RequestVideo();
    if (!IsRewardedVideoReady()) RequestRewardedVideo();
}

void AdvertisingManager::ShowVideo() { IsVideoReady() ? video->Show() : Log::Info("video is not ready yet"); }

void AdvertisingManager::ShowRewardedVideo() {
    IsRewardedVideoReady() ? rewardBasedVideo->Show() : Log::Info("Reward based video ad is not ready yet");
}

void AdvertisingManager::ShowInterstitial() {
    IsInterstitialReady() ? interstitial->Show() : Log::Info("Interstitial is not ready yet");
}

AdRequest AdvertisingManager::CreateAdRequest(const std::string& unitId) const {
    return {.unitId = unitId, .testDevices = {"SIMULATOR", testDeviceId}, .isChildDirected = false};
}

std::shared_ptr<Advert> AdvertisingManager::RequestOn(const std::string& unitId) {
    // Leaving a unit id empty turns that kind of advert off: the null pointer counts as not ready.
    if (unitId.empty()) return nullptr;
    std::shared_ptr<Advert> advert = Platform::Get().adverts->CreateInterstitial();
    advert->closed.Add({this, &Self::OnInterstitialClosed});
    advert->Load(CreateAdRequest(unitId));
    return advert;
}

void AdvertisingManager::RequestRewardedVideo() {
    if (!rewardedUnitId.empty()) rewardBasedVideo->Load(CreateAdRequest(rewardedUnitId));
}

void AdvertisingManager::OnInterstitialClosed() {
    // Runs for the between-games video as well as the plain interstitial, as both come from
    // RequestOn. Only the former is requested again here.
    LoadAdIfNeeded();
    ApplicationManager::LogEvent("vx_ad_interstitial_show");
}

void AdvertisingManager::OnRewardedVideoStarted() {
    // Cleared at each start, or the reward of the last video would hide that this one was skipped.
    isRewarded = false;
    ApplicationManager::LogEvent("vx_ad_rewarded_start");
}

void AdvertisingManager::OnRewardedVideoRewarded() {
    isRewarded = true;
    ApplicationManager::LogEvent("vx_ad_rewarded_complete");
}

void AdvertisingManager::OnRewardedVideoClosed() {
    LoadAdIfNeeded();
    // Relies on the reward being reported before the close; otherwise a completed video would be
    // logged as skipped too.
    if (!isRewarded) ApplicationManager::LogEvent("vx_ad_rewarded_skip");
}
