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

    // Puts the text of the toggle that is on into the description.
    void ShowDescription();

    // Events of the animation.
    void OnPlaySoundBegin();
    void OnPlaySoundEnd();
    void OnPlaySoundFlip();

    DroneDexItemController::Item dronedexItem;
    Event<> eventAnimationFinish;

private:
    Routine RoutineShow();
    void DoRefresh();

    Handle<SceneObject> panelImage;
    Handle<Text> textName, textDescription;
    Handle<Toggle> toggleDrone, toggleBulletShot, toggleBulletElement, togglePetSpecies;
    Handle<Image> imageBulletType, imageBulletElement, imgaePetSpecies;
    Handle<Animator> anim;
    AudioClip soundBegin, soundEnd, soundFlip;
};
