/*
 * Takes interstitials and the rewarded video through the same steps. Load posts an answer that
 * marks the advert as loaded, Show uses up that mark and plays the simulated advert, and its
 * events are raised through ServiceAnswers.
 */
#include "platform/local/LocalAdNetwork.h"

#include "platform/ServiceAnswers.h"
#include "platform/local/support/ServiceFault.h"
#include "platform/local/support/SimulatedAdvert.h"

namespace {

ServiceFault fault{"adverts"};

class LocalAdvert : public Advert, public std::enable_shared_from_this<LocalAdvert> {
public:
    explicit LocalAdvert(bool isRewarded) : isRewarded(isRewarded) {}

    void Load(const AdRequest&) override {
        // When unreachable, nothing is posted and `isLoaded` stays as it was.
        if (!fault.IsUnreachable()) ServiceAnswers::Post(Callback<>{this, [this] { isLoaded = true; }});
    }

    bool IsLoaded() const override { return isLoaded; }

    void Show() override {
        // One load is good for one showing; a second Show without a new Load raises no event.
        if (!std::exchange(isLoaded, false)) return;
        Raising(started)();
        SimulatedAdvert::Play(isRewarded, isRewarded ? Raising(rewarded) : nullptr, Raising(closed));
    }

private:
    // Keeps the advert alive until it has been heard, even if the game has replaced it by then.
    Callback<> Raising(const Event<>& event) {
        // `event` is a member of this advert, so `kept` keeps that reference valid too.
        // shared_from_this needs a shared_ptr as owner, hence make_shared below.
        const Callback<> raise{this, [kept = shared_from_this(), &event] { event(); }};
        return {this, [raise] { ServiceAnswers::Post(raise); }};
    }

    bool isRewarded;
    bool isLoaded = false;
};

}  // namespace

void LocalAdNetwork::Initialize(const Settings&) { rewardedVideo = std::make_shared<LocalAdvert>(true); }

std::shared_ptr<Advert> LocalAdNetwork::CreateInterstitial() { return std::make_shared<LocalAdvert>(false); }
