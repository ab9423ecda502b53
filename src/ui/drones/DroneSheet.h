// Base of the two panels that describe one owned drone: its picture, and a row each for its attack, its rarity and its
// element.
#pragma once

#include "ui/navigation/ClosablePanel.h"

class Image;
class Text;
struct Zorv_PetDetail;

class DroneSheet : public ClosablePanel {
    COMPONENT(DroneSheet, ClosablePanel)

protected:
    void Describe(const Zorv_PetDetail& drone);

    Handle<Text> txtName;
    Handle<SceneObject> imgIcon;
    Handle<Image> imgBulletType, imgSpecies, imgElement;
    Handle<Text> txtBulletType, txtBulletDescription;
    Handle<Text> txtSpeciesName, txtSpeciesDescription;
    Handle<Text> txtElementName, txtElementDescription;
};
