// The advertising network and its full-screen adverts. The game reaches it through AdvertisingManager.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"

struct AdRequest {
    std::string unitId;
    std::vector<std::string> testDevices;
    bool isChildDirected = false;
};

// Loaded, shown once, and then loaded again. A load that fails is silent.
class Advert : public Trackable {
public:
    virtual void Load(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;

    Event<> started;
    Event<> rewarded;  // Only for a rewarded video that is watched to its end, before `closed`.
    Event<> closed;
};

class AdNetwork {
public:
    struct Settings {
        std::string appId;
        bool pausesGame = false;  // While an advert covers it, on devices that have the choice.
        bool hasConsent = false;  // Passed on to the networks that it mediates.
    };

    virtual ~AdNetwork() = default;

    virtual void Initialize(const Settings& settings) = 0;
    virtual std::shared_ptr<Advert> CreateInterstitial() = 0;
    // One object for the whole run.
    virtual std::shared_ptr<Advert> RewardedVideo() = 0;
};
