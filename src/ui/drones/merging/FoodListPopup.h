// The first step of a fusion or a combination: it lists the drones that could be sacrificed to the main drone (the
// "food"), and opens the confirmation for the one that is tapped. The drone's detail panel opens it.
#pragma once

#include "core/popups/AnimatedPopup.h"
#include "data/records/Zorv_PetData.h"

class DronePortrait;
class SpareDroneList;

class FoodListPopup : public AnimatedPopup {
    COMPONENT(FoodListPopup, AnimatedPopup)

public:
    void Show();
    void DoRefresh();
    void OnClickClose();

    Zorv_PetData::Pet petMainDetail;
    Callback<> onClosing;  // As it starts to hide.

protected:
    // Asked of each spare drone other than the main one.
    virtual bool IsCandidate(const Zorv_PetDetail& food) const = 0;
    void OnBackKey() override { OnClickClose(); }

private:
    void OnFoodClicked(Zorv_PetData::Pet food);

    Template confirmPrefab;
    Handle<DronePortrait> mainPortrait;
    Handle<SpareDroneList> PanelPets;
};
