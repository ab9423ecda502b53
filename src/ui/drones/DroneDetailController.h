// One owned drone and all that can be done with it (Hangar/Drones/Detail). The drone hangar pushes it; whatever changes
// the slots or removes the drone pops it again.
#pragma once

#include <string>

#include "data/records/Zorv_PetData.h"
#include "engine/audio/AudioClip.h"
#include "ui/drones/DroneSheet.h"

class Button;
class Slider;

class DroneDetailController : public DroneSheet {
    COMPONENT(DroneDetailController, DroneSheet)

public:
    void OnWake() override;
    void PanelWillAppear() override;
    void UpdateUI();

    bool isUsedOnLeft() const;
    bool isUsedOnRight() const;

    void OnButtonUseOnLeftClicked();
    void OnButtonUseOnRightClicked();
    void OnButtonUnEquipClicked();
    void OnButtonSellClicked();
    void OnButtonFuseClicked();
    void OnButtonCombineClicked() { OpenFoodList(combinePetPanelPrefab); }
    void OnButtonProtectClicked() {}  // It does nothing, so the panel offers no button for it.

    Zorv_PetData::Pet petSelectedDetail;  // Set it before the push.

private:
    void ShowExperience();
    void ShowSpecialSkill();
    void OnSellAnswered(int button);
    void OpenFoodList(const Template& popupPrefab);

    Template fusePetPanelPrefab, combinePetPanelPrefab;
    AudioClip droneDie;
    Handle<Text> txtLevel, txtExp;
    Handle<Slider> imgExpBar;
    Handle<Image> imgSpecialSkill;
    Handle<Text> txtSpecialSkillName, txtSpecialSkillDescription;
    Handle<Button> btnFuse, btnUseOnRightSide, btnUseOnLeft, btnUnequip;

    // For a drone without a skill: the picture, and the texts as the template has them.
    Sprite imgSpecialSkillDefault;
    std::string txtSpecialSkillName_saved, txtSpecialSkillDescription_saved;
};
