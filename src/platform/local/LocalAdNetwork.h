// An advertising network whose every advert is the simulated video. Loads fail as "adverts" or offline.
#pragma once

#include "platform/AdNetwork.h"

class LocalAdNetwork : public AdNetwork {
public:
    void Initialize(const Settings& settings) override;
    std::shared_ptr<Advert> CreateInterstitial() override;
    std::shared_ptr<Advert> RewardedVideo() override { return rewardedVideo; }

private:
    std::shared_ptr<Advert> rewardedVideo;
};
