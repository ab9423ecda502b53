// The second step of a fusion or a combination: both drones and the price. Confirming pays, gives up the food and plays
// "Fuse", which holds at its end; the subclass then shows what came of it, and "LevelUp" leads into "Hide".
#pragma once

#include <string>

#include "core/popups/AnimatedPopup.h"
#include "data/records/Zorv_PetData.h"
#include "engine/audio/AudioClip.h"

class Button;
class DronePortrait;
class Image;
class Text;

class FoodConfirmPopup : public AnimatedPopup {
    COMPONENT(FoodConfirmPopup, AnimatedPopup)

public:
    virtual void DoRefresh();
    void OnClickButtonClose();

    void Validate() const override;

    Zorv_PetData::Pet petMainDetail, petFoodDetail;

protected:
    // `goldName` is what the alert calls gold when there is too little of it.
    void Confirm(const std::string& goldName);
    Routine PlayLevelUp();

    virtual PriceInfo Price() const = 0;
    // Changes the profile. False refuses, and then nothing is paid.
    virtual bool Merge() = 0;
    // After "Fuse". The popup closes when it ends.
    virtual Routine ShowResult() = 0;

    void OnBackKey() override { OnClickButtonClose(); }

    Handle<DronePortrait> PanelImagePetA, PanelImagePetB;

private:
    Routine PlayMerging();

    Handle<Button> buttonConfirm;
    Handle<Image> iconPrice;
    Handle<Text> txtPrice;
    AudioClip fuseSound, levelUpSound;
    bool isMerging = false;
};
