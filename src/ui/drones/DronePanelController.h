// The drone hangar (Hangar/Drones/Drones): the two slots beside the ship, the spare drones and the two eggs. It leads
// to a drone's details and to the collection book.
#pragma once

#include <cstdint>

#include "data/records/Zorv_PetData.h"
#include "engine/audio/AudioClip.h"
#include "ui/navigation/PanelController.h"

class DroneBuyPanelController;
class DronePortrait;
class Image;
class SpareDroneList;
class Text;

class DronePanelController : public PanelController {
    COMPONENT(DronePanelController, PanelController)

public:
    void PanelWillAppear() override;

    void OnButtonNormalEggClicked();
    void OnButtonSpecialEggClicked();
    void OnButtonUnlockRightSlotClicked();
    void OnButtonLeftPetClicked();
    void OnButtonRightPetClicked();
    void OnButtonDroneDexClicked() { PushPanel(droneDexPrefab); }
    void OnButtonPlaceHolderClicked();

    // Does nothing for an empty slot.
    void ShowPetDetail(Zorv_PetData::Pet drone);
    void ScrollToLastPet();

private:
    void UpdateEggPrice();
    void UpdateEggBadges();
    void UpdateEquipedPet();
    void loadPets();
    void BuyEgg(const Zorv_IResourcePetEggInfo& egg, std::int64_t& timesBought, const char* eventName);

    Template detailPanelPrefabs, buyPanelPrefabs, droneDexPrefab;
    AudioClip droneBorn;
    Handle<SceneObject> ship;
    Handle<DronePortrait> leftPetSlot, rightPetSlot;
    Handle<SceneObject> rightPetSlotUnlock, btnBuyNormalPet, btnBuySpecialPet;
    Handle<Image> imgSlotCurrency, imgNormalPetCurrency, imgSpecialPetCurrency;
    Handle<Text> txtSlotPrice, txtNormalPetPrice, txtSpecialPetPrice;
    Handle<SpareDroneList> pets;

    Handle<DroneBuyPanelController> buyPanel;
};
