/*
 * Shows the drone in petSelectedDetail and carries out what its buttons ask for. UpdateUI redraws
 * the panel from that drone and from the two slots in the profile, both when the panel appears and
 * when a merging popup closes. Equipping, unequipping and selling change the profile first and
 * then call GoBack, while fusing and combining open a FoodListPopup and leave the changes to it.
 */
#include "ui/drones/DroneDetailController.h"

#include "core/Constant.h"
#include "core/application/ApplicationManager.h"
#include "core/audio/AudioManager.h"
#include "core/widgets/AlertPanel.h"
#include "data/DataManager.h"
#include "data/config/Zorv_GameInfomation.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/scene/Registration.h"
#include "ui/drones/merging/FusePetController.h"
#include "ui/drones/merging/OneTimePopup.h"
#include "ui/hangar/HangarDisplay.h"
#include "ui/home/HomeScreenController.h"

REGISTER_COMPONENT(DroneDetailController,
                   FIELDS(fusePetPanelPrefab, combinePetPanelPrefab, droneDie, txtLevel, txtExp, imgExpBar,
                          imgSpecialSkill, txtSpecialSkillName, txtSpecialSkillDescription, btnFuse, btnUseOnRightSide,
                          btnUseOnLeft, btnUnequip, imgSpecialSkillDefault),
                   ACTIONS(OnButtonUseOnLeftClicked, OnButtonUseOnRightClicked, OnButtonUnEquipClicked,
                           OnButtonSellClicked, OnButtonFuseClicked, OnButtonCombineClicked, OnButtonProtectClicked));

// These copies must be taken before the first ShowSpecialSkill, which writes to both texts.
void DroneDetailController::OnWake() {
    txtSpecialSkillName_saved = txtSpecialSkillName->text;
    txtSpecialSkillDescription_saved = txtSpecialSkillDescription->text;
}

void DroneDetailController::PanelWillAppear() {
    DroneSheet::PanelWillAppear();
    UpdateUI();
}

void DroneDetailController::UpdateUI() {
    if (!petSelectedDetail) return;
    const Zorv_PetDetail& drone = *petSelectedDetail;
    Describe(drone);
    // Describe has just filled in the rarity's own description and the usual element picture. This
    // line and the next step replace them, so both must stay after it.
    txtSpeciesDescription->text = drone.myInfo()->mySpecialAbility;
    if (const auto* element = GameInfo().GetBulletElementInfo(drone.bulletElement)) {
        imgElement->sprite = element->myAvatarRaw;
    }
    txtLevel->text = std::to_string(drone.bulletLevel);
    ShowExperience();
    ShowSpecialSkill();

    // A drone that sits in one slot can't be put in the other as well: it has to be unequipped
    // before either use button works again.
    const bool isEquipped = isUsedOnLeft() || isUsedOnRight();
    btnUseOnLeft->interactable = !isEquipped;
    btnUseOnRightSide->interactable = !isEquipped && Profile().petData().rightPetSlotIsUnlocked;
    btnUnequip->interactable = isEquipped;
    btnFuse->interactable = FusePetController::IsFusableLevel(drone.bulletLevel);
}

void DroneDetailController::ShowExperience() {
    const int level = petSelectedDetail->bulletLevel;
    // From kFirstLevel on, the bar is full and has no figures. The early return also means that no
    // experience figures are looked up for such a level.
    if (level >= FusePetController::kFirstLevel) {
        txtExp->text.clear();
        return imgExpBar->SetValue(1);
    }
    const std::int64_t earned = GameInfo().GetExpEarnedOnLevel(level, petSelectedDetail->exp);
    const std::int64_t needed = GameInfo().GetExpNeededForLevel(level);
    txtExp->text = fmt::format("{}/{}", earned, needed);
    // The casts keep the fraction: 30 earned of 120 needed gives 0.25, where integer division
    // would give 0.
    imgExpBar->SetValue(static_cast<float>(earned) / static_cast<float>(needed));
}

void DroneDetailController::ShowSpecialSkill() {
    // The defaults go in first, because the panel can be redrawn for another drone and would
    // otherwise keep the skill shown before.
    imgSpecialSkill->sprite = imgSpecialSkillDefault;
    txtSpecialSkillName->text = txtSpecialSkillName_saved;
    txtSpecialSkillDescription->text = txtSpecialSkillDescription_saved;
    if (const auto& skill = petSelectedDetail->abilityDetail) {
        ShowSkill(*skill, *imgSpecialSkill, *txtSpecialSkillName, *txtSpecialSkillDescription);
    }
}

// --- The slots

bool DroneDetailController::isUsedOnLeft() const {
    // With no drone set, this would match an empty slot, which is one reason why UpdateUI returns
    // on null before asking.
    return petSelectedDetail == Profile().petData().currentPetOnLeftDetail;
}

bool DroneDetailController::isUsedOnRight() const {
    return petSelectedDetail == Profile().petData().currentPetOnRightDetail;
}

void DroneDetailController::OnButtonUseOnLeftClicked() {
    Log::Info(">>> Equip Pet On Left");
    Profile().petData().EquipPetOnLeft(petSelectedDetail);
    GoBack();
}

void DroneDetailController::OnButtonUseOnRightClicked() {
    Log::Info(">>> Equip Pet On Right");
    Profile().petData().EquipPetOnRight(petSelectedDetail);
    GoBack();
}

void DroneDetailController::OnButtonUnEquipClicked() {
    Log::Info(">>> UnEquipPet");
    // The else branch takes the right slot for granted. That rests on UpdateUI, which enables
    // btnUnequip only for a drone in one of the slots.
    if (isUsedOnLeft()) {
        Profile().petData().UnEquipPetOnLeft();
    } else {
        Profile().petData().UnEquipPetOnRight();
    }
    GoBack();
}

// --- Selling and merging

void DroneDetailController::OnButtonSellClicked() {
    AlertPanel::instance()->show("Sell Drone", "Do you want to sell this Drone for 1000 Gold?", Constant::kOk,
                                 Constant::kCancel, {this, &Self::OnSellAnswered});
}

void DroneDetailController::OnSellAnswered(int button) {
    if (button != AlertPanel::kOkIndex) return;
    Log::Info(">>> SellPet");
    // The cash is credited before UpdatePlayerInfo, so that the refresh comes after the change,
    // and the price is read while the drone is still owned.
    petSelectedDetail->myInfo()->sellPriceInfo.RecieveCash();
    AudioManager::PlayGetGoldSound();
    HomeScreenController::Instance()->UpdatePlayerInfo();
    Profile().petData().RemovePet(petSelectedDetail);
    GoBack();
    AudioManager::PlaySound(droneDie);
    ApplicationManager::LogEvent("vx_drone_sell");
}

void DroneDetailController::OnButtonFuseClicked() {
    const int level = petSelectedDetail->bulletLevel;
    // Repeats the test by which UpdateUI enables btnFuse, so a call at any other level is logged
    // and opens nothing.
    if (!FusePetController::IsFusableLevel(level)) return Log::Error(">>> Level Pet không hợp lý : {}", level);
    OpenFoodList(fusePetPanelPrefab);
}

// Both merging popups start here and differ only in their template. The drone and the closing
// callback are set before Show; UpdateUI then reads level, experience and the fuse button's state
// afresh, as a merge may have changed them.
void DroneDetailController::OpenFoodList(const Template& popupPrefab) {
    auto& popup = MakeOneTimePopup<FoodListPopup>(popupPrefab);
    popup.petMainDetail = petSelectedDetail;
    popup.onClosing = {this, &Self::UpdateUI};
    popup.Show();
}
