/*
 * Turns the card to the tapped drone and fills it in. DoShow stores the item and starts a routine
 * that turns a resting card away, swaps the content, waits for "End" and raises
 * eventAnimationFinish. The toggles work on the same stored item and change nothing but the
 * description.
 */
#include "ui/drones/book/DroneDexDetailController.h"

#include <algorithm>
#include <cctype>

#include "core/audio/AudioManager.h"
#include "core/helpers/Animator_Extension.h"
#include "data/config/Zorv_GameInfomation.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/scene/Registration.h"
#include "ui/hangar/HangarDisplay.h"

REGISTER_COMPONENT(DroneDexDetailController,
                   FIELDS(panelImage, textName, textDescription, toggleDrone, imageBulletType, imageBulletElement,
                          imgaePetSpecies, anim, soundBegin, soundEnd, soundFlip),
                   ACTIONS(OnClickButtonPet, OnClickButtonBulletType, OnClickButtonButtelElement,
                           OnClickButtonPetSpecies, OnPlaySoundBegin, OnPlaySoundEnd, OnPlaySoundFlip));

namespace {

std::string Masked(std::string name) {
    std::ranges::replace_if(
        name, [](unsigned char letter) { return std::isalnum(letter) || letter == '_'; }, '?');
    return name;
}

template <class Info>
void ShowAvatar(const Info* info, Image& icon) {
    if (info) icon.sprite = info->myAvatar;
}

template <class Info>
void Describe(const Info* info, Text& description) {
    if (info) description.text = info->myDescription;
}

}  // namespace

// The item is set here and not in the routine, so the toggles and the book's test for the drone on
// show see the new one at once.
RoutineHandle DroneDexDetailController::DoShow(const DroneDexItemController& cell) {
    dronedexItem = cell.data;
    return StartRoutine(RoutineShow());
}

Routine DroneDexDetailController::RoutineShow() {
    // Only a card that rests in "End" has a front to turn away. In any other state the routine
    // goes straight to showing.
    if (anim->IsInState("End")) {
        anim->SetBool("Show", false);
        co_await Animator_Extension::WaitForFinish(anim, "FrontHide");
    }
    anim->SetBool("Show", true);
    // Comes after "FrontHide" has finished, so the old drone is not replaced while its side is
    // still turning away.
    DoRefresh();
    co_await Animator_Extension::WaitForFinish(anim, "End");
    eventAnimationFinish();
}

void DroneDexDetailController::DoRefresh() {
    const Zorv_IPetInfo& drone = Drone();
    const bool isOwn = dronedexItem->isOwn;
    ShowSilhouetteUnless(isOwn, *panelImage, drone.objectTemplate);
    // The number is the kind's enum value, padded to three digits: value 7 reads "007. " and then
    // the name, masked if the drone was never owned.
    textName->text =
        fmt::format("{:03}. {}", static_cast<int>(drone.nameOfPet), isOwn ? drone.myName : Masked(drone.myName));
    ShowAvatar(GameInfo().GetBasicAttackInfo(drone.basicAtkType), *imageBulletType);
    ShowAvatar(GameInfo().GetBulletElementInfo(drone.defaultBulletElement), *imageBulletElement);
    ShowAvatar(GameInfo().GetPetTypeInfo(drone.typePet), *imgaePetSpecies);
    toggleDrone->SetOn(true);
    // Called directly so that the new drone's text goes in whether or not SetOn had anything to
    // change.
    OnClickButtonPet(true);
}

void DroneDexDetailController::OnClickButtonPet(bool isOn) {
    // Here and in the next three, the toggle that goes off is ignored, and so is any toggle before
    // a drone is chosen, when Drone() would dereference null.
    if (isOn && dronedexItem) Describe(&Drone(), *textDescription);
}

void DroneDexDetailController::OnClickButtonBulletType(bool isOn) {
    if (isOn && dronedexItem) Describe(GameInfo().GetBasicAttackInfo(Drone().basicAtkType), *textDescription);
}

void DroneDexDetailController::OnClickButtonButtelElement(bool isOn) {
    if (isOn && dronedexItem) Describe(GameInfo().GetBulletElementInfo(Drone().defaultBulletElement), *textDescription);
}

void DroneDexDetailController::OnClickButtonPetSpecies(bool isOn) {
    if (isOn && dronedexItem) Describe(GameInfo().GetPetTypeInfo(Drone().typePet), *textDescription);
}

void DroneDexDetailController::OnPlaySoundBegin() { AudioManager::PlaySound(soundBegin); }

void DroneDexDetailController::OnPlaySoundEnd() { AudioManager::PlaySound(soundEnd); }

void DroneDexDetailController::OnPlaySoundFlip() {
    if (anim->IsInState("FrontHide")) AudioManager::PlaySound(soundFlip);
}
