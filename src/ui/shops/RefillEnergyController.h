// The popup that the play buttons open when a battle costs more energy than there is (Home/Shops/RefillEnergy). It
// offers a refill for diamonds or a video. Neither starts the battle.
#pragma once

#include "core/popups/AnimatedPopup.h"

class Text;
class VideoOfferController;

class RefillEnergyController : public AnimatedPopup {
    COMPONENT(RefillEnergyController, AnimatedPopup)
public:
    // The handle ends when the popup has hidden.
    RoutineHandle DoShow();
    void DoHide() { Close(); }
    void Refresh();

    void OnClickRefill();
    void OnClickButtonCancel() { DoHide(); }

    void OnWake() override;

private:
    Handle<Text> txtPrice, txtAmount;
    Handle<VideoOfferController> videoOffer;
};
