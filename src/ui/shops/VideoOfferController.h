// The offer of a reward for watching an advert, as the gold shop, the diamond shop and the refill popup show it
// (Home/Shops/VideoOffer). While the offer is closed it counts down to its next time or, at the day's cap, to midnight.
#pragma once

#include <string>

#include "data/records/Zorv_VideoAdData.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

class Button;
class Text;

class VideoOfferController : public Component {
    COMPONENT(VideoOfferController, Component)
public:
    void RefreshVideoSpinButton();
    void OnWatchClick();

    Event<> onGranted;

private:
    VideoOffer Offer() const;
    void StartCountDownVideo() { countdown = StartRoutine(CountDownVideo()); }
    void StopCountDownVideo() { countdown.Stop(); }
    Routine CountDownVideo();
    void UpdateCountdownVideoTime(double secondsLeft);
    void HandleRewardBasedVideoRewarded();
    void Grant();
    static void LateOnRewardVideoValidated();

    VideoOffer::Kind kind = VideoOffer::Kind::Mineral;
    std::string unit;  // Ends the caption.
    AudioClip grantSound;
    Handle<Text> txtVideoReward, txtVideoCountdown;
    Handle<Button> btnVideo;
    Handle<SceneObject> videoCountDownContainer, videoReadyContainer;

    // The one offer that the running video pays.
    static inline Handle<VideoOfferController> watcher;
    DateTime startVideoTime = kMinDate;
    RoutineHandle countdown;
};
