/*
 * Lists the drones that the subclass accepts as food, and opens a new confirmation for the tapped
 * one. When that closes, the list is filled again, since a merge uses up the food and can change
 * the main drone.
 */
#include "ui/drones/merging/FoodListPopup.h"

#include "engine/canvas/controls/ScrollView.h"
#include "engine/scene/Registration.h"
#include "ui/drones/DronePortrait.h"
#include "ui/drones/SpareDroneList.h"
#include "ui/drones/merging/FoodConfirmPopup.h"
#include "ui/drones/merging/OneTimePopup.h"

REGISTER_COMPONENT(FoodListPopup, FIELDS(confirmPrefab, mainPortrait, PanelPets), ACTIONS(OnClickClose));

void FoodListPopup::Show() {
    Open();
    DoRefresh();
}

void FoodListPopup::DoRefresh() {
    mainPortrait->Show(petMainDetail);
    // The list itself leaves out equipped drones, but the main drone may be a spare one and must
    // not be its own food.
    PanelPets->Fill({this, &Self::OnFoodClicked},
                    [this](const Zorv_PetDetail& food) { return food.id != petMainDetail->id && IsCandidate(food); });
    PanelPets->petScrollRect->ScrollToStart();
}

void FoodListPopup::OnClickClose() {
    if (Close()) onClosing();
}

void FoodListPopup::OnFoodClicked(Zorv_PetData::Pet food) {
    if (IsTransitioning()) return;
    Log::Info("Clicked {}", food->id);
    auto& confirmation = MakeOneTimePopup<FoodConfirmPopup>(confirmPrefab);
    confirmation.petMainDetail = petMainDetail;
    confirmation.petFoodDetail = std::move(food);
    confirmation.onClosed.Add({this, &Self::DoRefresh});
    // Needs both drones set, or it logs an error and shows nothing.
    confirmation.DoRefresh();
    confirmation.Open();
}
