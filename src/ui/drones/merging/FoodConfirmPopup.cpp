/*
 * Runs the part that fusion and combination share: show the drones and the price, check the money,
 * let the subclass merge, charge, and play the animation through to the result. isMerging is set
 * when the animation starts and never cleared, so one popup serves for one merge, and its close
 * button and the back key do nothing until the routine closes it.
 */
#include "ui/drones/merging/FoodConfirmPopup.h"

#include "core/Constant.h"
#include "core/audio/AudioManager.h"
#include "core/helpers/Animator_Extension.h"
#include "core/widgets/AlertPanel.h"
#include "core/widgets/PriceTag.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/controls/Button.h"
#include "engine/scene/Registration.h"
#include "ui/drones/DronePortrait.h"
#include "ui/hangar/HangarDisplay.h"
#include "ui/home/HomeScreenController.h"

REGISTER_COMPONENT(FoodConfirmPopup,
                   FIELDS(PanelImagePetA, PanelImagePetB, buttonConfirm, iconPrice, txtPrice, fuseSound, levelUpSound),
                   ACTIONS(OnClickButtonClose));

void FoodConfirmPopup::Validate() const {
    // Validation can come before anim is set, and then looks for the Animator on its own object.
    const Animator& motion = anim ? *anim : Require<Animator>();
    // The result is shown over the end of "Fuse".
    Animator_Extension::RequireHold(motion, "Fuse");
    Animator_Extension::RequireNext(motion, "LevelUp", "Hide");
}

void FoodConfirmPopup::DoRefresh() {
    if (!petMainDetail) return Log::Error("petMainDetail is NULL");
    if (!petFoodDetail) return Log::Error("petFoodDetail is NULL");
    ShowPrice(Price(), *iconPrice, *txtPrice);
    PanelImagePetA->Show(petMainDetail);
    PanelImagePetB->Show(petFoodDetail);
}

void FoodConfirmPopup::OnClickButtonClose() {
    if (!isMerging) Close();
}

void FoodConfirmPopup::Confirm(const std::string& goldName) {
    // A second tap during the merge would otherwise merge and charge again.
    if (isMerging || IsTransitioning()) return;
    const PriceInfo price = Price();  // Before a fusion raises the level that it depends on.
    const bool isInDiamonds = price.currency == PriceInfo::Currency::Diamond;
    if (!price.IsEnoughCash()) {
        // goldName matters only for gold: a fusion says "Mineral" and a combination "Gold", while
        // a price in diamonds says "Diamond" in both.
        const std::string message = "You don't have enough " + (isInDiamonds ? "Diamond" : goldName);
        return AlertPanel::ShowError(message);
    }
    if (!Merge()) return;

    price.PayCash();
    HomeScreenController::Instance()->UpdatePlayerInfo();
    AudioManager::PlaySound(isInDiamonds ? AudioManager::ConsumeDiamondSound : AudioManager::ConsumeGoldSound);
    StartRoutine(PlayMerging());
}

Routine FoodConfirmPopup::PlayMerging() {
    isMerging = true;
    buttonConfirm->interactable = false;
    anim->SetTrigger("Fuse");
    AudioManager::PlaySound(fuseSound);
    co_await Animator_Extension::WaitForFinish(anim, "Fuse");
    co_await ShowResult();
    // Reached either after "LevelUp" or, when a combination's skill was turned down, from the held
    // end of "Fuse".
    ForceClose();
}

Routine FoodConfirmPopup::PlayLevelUp() {
    anim->SetTrigger("LevelUp");
    AudioManager::PlaySound(levelUpSound);
    co_await Animator_Extension::WaitForFinish(anim, "LevelUp");
}
