/*
 * Sells a full load of energy for diamonds, or lets the video offer grant its own reward. Either
 * way ends in DoHide, and both prices and amounts are read from the configuration when shown.
 */
#include "ui/shops/RefillEnergyController.h"

#include "core/audio/AudioManager.h"
#include "data/DataManager.h"
#include "data/config/Zorv_GameInfomation.h"
#include "data/records/Zorv_EnergyData.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/scene/Registration.h"
#include "ui/home/HomeScreenController.h"
#include "ui/shops/VideoOfferController.h"

REGISTER_COMPONENT(RefillEnergyController, FIELDS(txtPrice, txtAmount, videoOffer),
                   ACTIONS(OnClickRefill, OnClickButtonCancel));

// A granted video closes the popup just as a paid refill does.
void RefillEnergyController::OnWake() { videoOffer->onGranted.Add({this, &Self::DoHide}); }

RoutineHandle RefillEnergyController::DoShow() {
    const RoutineHandle shown = Open();
    Refresh();
    return shown;
}

void RefillEnergyController::Refresh() {
    const Zorv_IEnergyInfo& energy = GameInfo().energyInfo;
    txtPrice->text = std::to_string(energy.refillPrice);
    txtAmount->text = fmt::format("+{}", energy.maxEnergy);
    videoOffer->RefreshVideoSpinButton();
}

void RefillEnergyController::OnClickRefill() {
    // Drops taps while the popup is moving, so a second tap during closing does not pay again.
    if (IsTransitioning()) return;
    const Zorv_IEnergyInfo& energy = GameInfo().energyInfo;
    const PriceInfo price{PriceInfo::Currency::Diamond, energy.refillPrice};
    HomeScreenController& home = *HomeScreenController::Instance();
    // Nothing has been paid at this point. DoHide goes along as the prompt's callback.
    if (!price.IsEnoughCash()) return home.PromtForMoreDiamond({this, &Self::DoHide});

    price.PayCash();
    Profile().energyData().RecieveEnergy(energy.maxEnergy);
    home.UpdatePlayerInfo();
    AudioManager::PlayGetEnergySound();
    DoHide();
}
