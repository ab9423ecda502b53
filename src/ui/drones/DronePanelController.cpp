/*
 * Runs the drone hangar: it draws the slots, the spare list, the prices and the badges from the
 * profile and the game data, sells eggs and the right slot, and opens a drone's details. Both egg
 * buttons go through BuyEgg, and a purchase starts with PayOrPrompt and changes nothing when that
 * refuses. After a payment the badges are worked out again, since they depend on the money left.
 * Taps on the two slots and the handler given to the spare list end in ShowPetDetail.
 */
#include "ui/drones/DronePanelController.h"

#include "core/application/ApplicationManager.h"
#include "core/audio/AudioManager.h"
#include "core/widgets/NoticeBadgeController.h"
#include "core/widgets/PriceTag.h"
#include "data/DataManager.h"
#include "data/config/Zorv_GameInfomation.h"
#include "data/records/Zorv_AchievementData.h"
#include "data/records/Zorv_GameStatisticData.h"
#include "data/records/Zorv_ShipData.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/scene/Registration.h"
#include "ui/drones/DroneBuyPanelController.h"
#include "ui/drones/DroneDetailController.h"
#include "ui/drones/DronePortrait.h"
#include "ui/drones/SpareDroneList.h"
#include "ui/hangar/HangarDisplay.h"
#include "ui/home/HomeScreenController.h"
#include "ui/navigation/PanelNavigationController.h"

REGISTER_COMPONENT(DronePanelController,
                   FIELDS(detailPanelPrefabs, buyPanelPrefabs, droneDexPrefab, droneBorn, ship, leftPetSlot,
                          rightPetSlot, rightPetSlotUnlock, btnBuyNormalPet, btnBuySpecialPet, imgSlotCurrency,
                          imgNormalPetCurrency, imgSpecialPetCurrency, txtSlotPrice, txtNormalPetPrice,
                          txtSpecialPetPrice, pets),
                   ACTIONS(OnButtonNormalEggClicked, OnButtonSpecialEggClicked, OnButtonUnlockRightSlotClicked,
                           OnButtonLeftPetClicked, OnButtonRightPetClicked, OnButtonDroneDexClicked,
                           OnButtonPlaceHolderClicked));

namespace {
constexpr float kScrollDelay = 0.1f;
}

void DronePanelController::PanelWillAppear() {
    PanelController::PanelWillAppear();
    ShowPicture(*ship, Profile().shipData().currentShipDetail()->myInfo()->objectTemplate);
    UpdateEggPrice();
    UpdateEquipedPet();
    loadPets();
    UpdateEggBadges();
}

void DronePanelController::UpdateEggPrice() {
    ShowPrice(GameInfo().normalPetEggInfo.priceInfo, *imgNormalPetCurrency, *txtNormalPetPrice);
    ShowPrice(GameInfo().specialPetEggInfo.priceInfo, *imgSpecialPetCurrency, *txtSpecialPetPrice);
}

void DronePanelController::UpdateEggBadges() {
    NoticeBadgeController::SetBadgeOnPanel(*btnBuyNormalPet, GameInfo().normalPetEggInfo.priceInfo.IsEnoughCash());
    NoticeBadgeController::SetBadgeOnPanel(*btnBuySpecialPet, GameInfo().specialPetEggInfo.priceInfo.IsEnoughCash());
}

void DronePanelController::UpdateEquipedPet() {
    const Zorv_PetData& owned = Profile().petData();
    leftPetSlot->Show(owned.currentPetOnLeftDetail);
    rightPetSlot->Show(owned.currentPetOnRightDetail);
    // Exactly one of the right slot and its unlock button is active, so this method has to run
    // again whenever rightPetSlotIsUnlocked changes.
    rightPetSlot->SetActive(owned.rightPetSlotIsUnlocked);
    rightPetSlotUnlock->SetActive(!owned.rightPetSlotIsUnlocked);
    ShowPrice(GameInfo().unlockPetSlotPriceInfo, *imgSlotCurrency, *txtSlotPrice);
}

void DronePanelController::loadPets() { pets->Fill({this, &Self::ShowPetDetail}); }

void DronePanelController::ScrollToLastPet() { pets->petScrollRect->SetNormalizedPosition(1); }

void DronePanelController::OnButtonLeftPetClicked() { ShowPetDetail(leftPetSlot->petDetail); }

void DronePanelController::OnButtonRightPetClicked() { ShowPetDetail(rightPetSlot->petDetail); }

void DronePanelController::OnButtonPlaceHolderClicked() { ShowToBeContinued(); }

void DronePanelController::ShowPetDetail(Zorv_PetData::Pet drone) {
    if (!drone) return;
    Log::Info("Show Detail Of Pet with ID:{}", drone->id);
    auto& details = panelNavigationController->PanelOf<DroneDetailController>(detailPanelPrefabs);
    // The drone goes in before the push, because DroneDetailController draws from it in
    // PanelWillAppear and shows nothing new without it. It is moved from here, so the log line
    // that reads its id must stay above.
    details.petSelectedDetail = std::move(drone);
    panelNavigationController->pushPanelController(details);
}

// --- Buying

void DronePanelController::OnButtonNormalEggClicked() {
    BuyEgg(GameInfo().normalPetEggInfo, Profile().gameStatisticData().totalTimeBuyGoldEgg, "vx_drone_gacha_gold");
}

void DronePanelController::OnButtonSpecialEggClicked() {
    BuyEgg(GameInfo().specialPetEggInfo, Profile().gameStatisticData().totalTimeBuyDiamondEgg,
           "vx_drone_gacha_diamond");
}

// timesBought refers to the counter of this egg in the profile, so the increment below lands
// there. Pass egg as the object held by GameInfo, not as a copy, because its address is compared
// to tell the two kinds apart.
void DronePanelController::BuyEgg(const Zorv_IResourcePetEggInfo& egg, std::int64_t& timesBought,
                                  const char* eventName) {
    if (!HomeScreenController::Instance()->PayOrPrompt(egg.priceInfo)) return;
    HomeScreenController::Instance()->UpdatePlayerInfo();
    AudioManager::PlayConsumeGoldSound();

    // ModalChild comes first, since the lines below use buyPanel. The drone and the kind of egg
    // must both be set before PresentPanel, as DroneBuyPanelController reads them when it appears.
    ModalChild(buyPanel, buyPanelPrefabs).petDetail = Profile().petData().AddNewPet(egg.GetRandomNameOfPet());
    buyPanel->isSpecialEgg = &egg == &GameInfo().specialPetEggInfo;
    loadPets();
    // The list is refilled first and scrolled kScrollDelay later, so the scroll works on the list
    // that includes the new drone.
    CallAfter(kScrollDelay, {this, &Self::ScrollToLastPet});
    UpdateEggBadges();
    PresentPanel(*buyPanel);

    ++Profile().gameStatisticData().totalTimeGetPet;
    ++timesBought;
    Profile().achievementData().AddValueToAchivement(Zorv_IAchievementInfo::Type::GetDrones, 1);
    // The counter has already been raised, so the event includes this purchase: the fifth egg of a
    // kind reports 5.
    ApplicationManager::LogEvent(eventName, {{"gacha_count", timesBought}});
    AudioManager::PlaySound(droneBorn);
}

void DronePanelController::OnButtonUnlockRightSlotClicked() {
    HomeScreenController& home = *HomeScreenController::Instance();
    if (!home.PayOrPrompt(GameInfo().unlockPetSlotPriceInfo)) return;
    home.UpdatePlayerInfo();
    // The flag must be set before UpdateEquipedPet, which reads it to swap the unlock button for
    // the slot.
    Profile().petData().rightPetSlotIsUnlocked = true;
    AudioManager::PlayConsumeGoldSound();
    UpdateEquipedPet();
    UpdateEggBadges();
    home.ShowLoginReminder();
    ApplicationManager::LogEvent("vx_drone_unlockslot2");
}
