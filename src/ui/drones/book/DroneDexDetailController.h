// The card of the collection book, which turns over to show the drone that was tapped. Four toggles choose what its
// text describes. Its animator has the bool "Show", rests in "End" and turns away through "FrontHide".
#pragma once

#include "engine/audio/AudioClip.h"
#include "ui/drones/book/DroneDexItemController.h"

class Animator;
class Toggle;

class DroneDexDetailController : public Component {
    COMPONENT(DroneDexDetailController, Component)

public:
    RoutineHandle DoShow(const DroneDexItemController& cell);

    // The four toggles: the one that goes on puts its text into the description.
    void OnClickButtonPet(bool isOn);
    void OnClickButtonBulletType(bool isOn);
    void OnClickButtonButtelElement(bool isOn);
    void OnClickButtonPetSpecies(bool isOn);

    // Events of the animation.
    void OnPlaySoundBegin();
    void OnPlaySoundEnd();
    void OnPlaySoundFlip();

    DroneDexItemController::Item dronedexItem;
    Event<> eventAnimationFinish;

private:
    Routine RoutineShow();
    void DoRefresh();
    const Zorv_IPetInfo& Drone() const { return *dronedexItem->petInfo; }

    Handle<SceneObject> panelImage;
    Handle<Text> textName, textDescription;
    Handle<Toggle> toggleDrone;  // Its group turns the other three off.
    Handle<Image> imageBulletType, imageBulletElement, imgaePetSpecies;
    Handle<Animator> anim;
    AudioClip soundBegin, soundEnd, soundFlip;
};
