/*
 * Offers a reward for watching a video and counts down while the offer is shut.
 * RefreshVideoSpinButton picks between the ready and waiting views and starts the countdown, which
 * calls it again once the offer opens. A watch goes from OnWatchClick through the rewarded event
 * to Grant, with watcher and startVideoTime deciding whether the event counts.
 */
#include "ui/shops/VideoOfferController.h"

#include "core/application/ApplicationManager.h"
#include "core/audio/AudioManager.h"
#include "core/helpers/TimeText.h"
#include "core/popups/BaseManagerController.h"
#include "data/DataManager.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/scene/Registration.h"
#include "services/adverts/AdvertisingManager.h"
#include "ui/home/HomeScreenController.h"

REGISTER_COMPONENT(VideoOfferController,
                   FIELDS(kind, unit, grantSound, txtVideoReward, btnVideo, videoCountDownContainer, txtVideoCountdown,
                          videoReadyContainer),
                   ACTIONS(OnWatchClick));

namespace {
constexpr float kShortestVideo = 5;  // Seconds. An earlier reward is not believed.
constexpr float kGrantDelay = 0.1f;
}  // namespace

VideoOffer VideoOfferController::Offer() const { return Profile().videoAdData().GetOffer(kind); }

void VideoOfferController::RefreshVideoSpinButton() {
    // Stopped first, so repeated refreshes do not leave several countdowns running.
    StopCountDownVideo();
    const VideoOffer offer = Offer();
    const bool isOpen = offer.IsOpen();
    txtVideoReward->text = fmt::format("Watch a video for {} {}", offer.reward.quantity, unit);
    videoReadyContainer->SetActive(isOpen);
    videoCountDownContainer->SetActive(!isOpen);
    // An open offer still shows its ready view when no video is loaded, but the button cannot be
    // pressed.
    btnVideo->interactable = isOpen && AdvertisingManager::Instance()->IsRewardedVideoReady();
    if (!isOpen) StartCountDownVideo();
}

Routine VideoOfferController::CountDownVideo() {
    do {
        // A capped offer waits for the next day, others for their own nextTime. Read again on each
        // turn, so a change to the offer is picked up within a second.
        const DateTime target = Offer().IsCapped() ? Calendar::Today() + std::chrono::days{1} : Offer().nextTime;
        UpdateCountdownVideoTime(Calendar::SecondsBetween(Calendar::Now(), target));
        co_await Seconds(1);
    } while (!Offer().IsOpen());
    RefreshVideoSpinButton();
}

void VideoOfferController::UpdateCountdownVideoTime(double secondsLeft) {
    txtVideoCountdown->text = TimeText::Short(std::chrono::seconds(static_cast<int>(secondsLeft)));
}

void VideoOfferController::OnWatchClick() {
    AdvertisingManager& adverts = *AdvertisingManager::Instance();
    // Asked again because the button reflects the last refresh, and the video may have gone since.
    if (!adverts.IsRewardedVideoReady()) return;

    // From a host that outlives the scene, or leaving it would leave saving off.
    ApplicationManager::instance()->enableSave = false;
    BaseManagerController::Instance().CallAfter(kShortestVideo, {ProcessOwner(), &LateOnRewardVideoValidated});

    // Set before the video is shown, so the handler can tell which offer asked for it and when.
    watcher = this;
    startVideoTime = Calendar::Now();
    adverts.rewardBasedVideo->rewarded.Add({this, &Self::HandleRewardBasedVideoRewarded});
    adverts.ShowRewardedVideo();
}

void VideoOfferController::LateOnRewardVideoValidated() { ApplicationManager::instance()->enableSave = true; }

void VideoOfferController::HandleRewardBasedVideoRewarded() {
    // A reward 3 seconds after the start is ignored and watcher stays set; one after 30 seconds
    // passes.
    if (watcher != this || Calendar::SecondsBetween(startVideoTime, Calendar::Now()) < kShortestVideo) return;
    // Cleared before the grant is scheduled, so a repeated event for the same video gives nothing
    // more.
    watcher = nullptr;
    CallAfter(kGrantDelay, {this, &Self::Grant});
}

void VideoOfferController::Grant() {
    AudioManager::PlaySound(grantSound);
    Offer().Earn();
    if (const auto home = HomeScreenController::Instance()) home->UpdatePlayerInfo();
    RefreshVideoSpinButton();
    // Called last, after the reward is earned and shown, since a listener may close the popup that
    // holds this offer.
    onGranted();
}
