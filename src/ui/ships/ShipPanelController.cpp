/*
 * Shows one ship at a time out of the profile's list and sells its unlock or its upgrades. Opening
 * the panel, scrolling and buying lead to UpdateShipDetail, which reads the ship at
 * currentSelectedShipIndex and redraws the stats, the offer and the arrow badges, and the preview
 * when the ship changes. The upgrade tracks share one path, Upgrade, and differ in a constant
 * ShipTrack that points at the fields to use. The shown index and the profile's selectedShip are
 * separate, since a locked ship can be shown without being selected. Purchases change the record
 * first and redraw afterwards through AnnouncePurchase.
 */
#include "ui/ships/ShipPanelController.h"

#include "combat/ship/AutoZRotationBaseOnMovement.h"
#include "combat/ship/PcPlayerControler.h"
#include "core/application/ApplicationManager.h"
#include "core/audio/AudioManager.h"
#include "core/lists/SwipeDetection.h"
#include "core/widgets/NoticeBadgeController.h"
#include "data/DataManager.h"
#include "data/config/PriceInfo.h"
#include "data/records/Zorv_ShipData.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/data/EnumNames.h"
#include "engine/scene/Registration.h"
#include "ui/home/HomeScreenController.h"
#include "ui/home/UpgradeHighlight.h"
#include "ui/ships/UpgradeTrackView.h"

REGISTER_COMPONENT(ShipPanelController,
                   FIELDS(swipeDetect, currentShipBG, previewAnim, leftButton, rightButton, txtShipName, txtAttackPower,
                          txtAttackSpeed, txtDronePower, upgradeContainer, unlockContainer, btnUnlock, txtUnlockPrice,
                          unlockPreviousChar, bulletTrack, attackSpeedTrack, survivorPowerTrack, noSurvivors,
                          leftBadgePosition, rightBadgePosition, noticePosition),
                   ACTIONS(OnButtonLeftClicked, OnButtonRightClicked, OnButtonUnlockClicked, OnButtonUpgradeClicked,
                           OnButtonUpgradeAttackSpeedClicked, OnButtonUpgradeSurvivorPowerClicked,
                           OnButtonBackClicked));

// Where one upgrade track lives in a ship's record and configuration, and how it is reported.
struct ShipTrack {
    // Pointers to members, so one set of functions serves the three tracks. They hold no ship:
    // level and raise are applied to a ship's record, maxLevel and prices to its myInfo().
    int Zorv_ShipDetail::*level;
    int Zorv_IShipInfo::*maxLevel;
    std::vector<int> Zorv_IShipInfo::*prices;
    void (Zorv_ShipDetail::*raise)();
    const char* event;
    const char* levelParameter;

    bool IsMaxed(const Zorv_ShipDetail& ship) const { return ship.*level >= ship.myInfo()->*maxLevel; }
    // Levels count from 1 and prices from index 0, so level 3 reads prices[2], the cost of
    // reaching level 4. At the top level the list is not read, so it needs no entry for that
    // level.
    int Price(const Zorv_ShipDetail& ship) const {
        return IsMaxed(ship) ? 0 : (ship.myInfo()->*prices).at(ship.*level - 1);
    }
    void Show(const Zorv_ShipDetail& ship, UpgradeTrackView& view) const {
        view.Show(ship.*level, ship.myInfo()->*maxLevel, Price(ship));
    }
};

namespace {
constexpr ShipTrack kBulletPower{
    .level = &Zorv_ShipDetail::bulletLevel,
    .maxLevel = &Zorv_IShipInfo::maxBulletLevel,
    .prices = &Zorv_IShipInfo::upgradePriceInfos,
    .raise = &Zorv_ShipDetail::UpgradeBullet,
    .event = "vx_ship_upgrade_ammo",
    .levelParameter = "ammo_level",
};
constexpr ShipTrack kAttackSpeed{
    .level = &Zorv_ShipDetail::attackSpeedLevel,
    .maxLevel = &Zorv_IShipInfo::maxAttackSpeedLevel,
    .prices = &Zorv_IShipInfo::attackSpeedUpgradePrices,
    .raise = &Zorv_ShipDetail::UpgradeAttackSpeed,
    .event = "vx_ship_upgrade_attack_speed",
    .levelParameter = "attack_speed_level",
};
constexpr ShipTrack kSurvivorPower{
    .level = &Zorv_ShipDetail::survivorPowerLevel,
    .maxLevel = &Zorv_IShipInfo::maxSurvivorPowerLevel,
    .prices = &Zorv_IShipInfo::survivorPowerUpgradePrices,
    .raise = &Zorv_ShipDetail::UpgradeSurvivorPower,
    .event = "vx_ship_upgrade_survivor_power",
    .levelParameter = "survior_power_level",
};

// With at most two decimals and no trailing zeros.
std::string ValueAtLevel(const std::vector<float>& values, int level) {
    // Level 1 is the first entry; at() throws for level 0 or a level past the list. A value of
    // 1.256 becomes 125.6, then 126, then 1.26.
    return fmt::format("{}", std::round(values.at(level - 1) * 100.0) / 100);
}

std::string ShipId(const Zorv_ShipDetail& ship) { return std::string(EnumName(ship.shipType)); }
}  // namespace

void ShipPanelController::OnWake() {
    swipeDetect->OnSwipeLeft.Add({this, &Self::ScrollToNextShip});
    swipeDetect->OnSwipeRight.Add({this, &Self::ScrollToPreviousShip});
}

void ShipPanelController::PanelWillAppear() {
    Base::PanelWillAppear();
    // The profile's selection is read on the first appearance and again after Back has cleared the
    // flag. Any other return keeps the ship that was being browsed, even a locked one.
    if (!std::exchange(didLoaded, true)) currentSelectedShipIndex = Profile().shipData().selectedShip;
    // Has to be true, because PanelDidDisappear destroyed the preview.
    UpdateShipDetail(true);
}

void ShipPanelController::PanelDidDisappear() {
    Base::PanelDidDisappear();
    DestroyPreview();
}

void ShipPanelController::OnButtonBackClicked() {
    // Makes the next opening start at the selected ship instead of the last one browsed.
    didLoaded = false;
    GoBack();
}

const std::vector<std::shared_ptr<Zorv_ShipDetail>>& ShipPanelController::listShipDetail() {
    return Profile().shipData().listShipDetail;
}

SceneObject& ShipPanelController::btnUpgrade() const { return *bulletTrack->btnUpgrade; }

void ShipPanelController::ScrollBy(int step) {
    const int count = std::ssize(listShipDetail());
    // Adding count keeps the dividend from going negative, as % would then give a negative index.
    // With 5 ships, stepping back from 0 gives (0 - 1 + 5) % 5 = 4.
    currentSelectedShipIndex = (currentSelectedShipIndex + step + count) % count;
    // Passing over a locked ship leaves the previous selection in place.
    if (shipSelectedDetail().isUnLocked) Profile().shipData().selectedShip = currentSelectedShipIndex;
    OnScrollFinish();
}

void ShipPanelController::UpdateShipDetail(bool changeCharacter) {
    const Zorv_ShipDetail& ship = shipSelectedDetail();
    const Zorv_IShipInfo& info = *ship.myInfo();
    txtShipName->text = info.myName;
    txtAttackPower->text = ValueAtLevel(info.bulletPowers, ship.bulletLevel);
    txtAttackSpeed->text = ValueAtLevel(info.attackSpeeds, ship.attackSpeedLevel);
    // A maximum of 1 means there is no further level to buy, so the stat reads "-" and noSurvivors
    // replaces the track.
    const bool rescuesSurvivors = info.maxSurvivorPowerLevel > 1;
    txtDronePower->text = rescuesSurvivors ? ValueAtLevel(info.dronePowers, ship.survivorPowerLevel) : "-";
    survivorPowerTrack->SetActive(rescuesSurvivors);
    noSurvivors->SetActive(!rescuesSurvivors);
    leftButton->interactable = currentSelectedShipIndex > 0;
    rightButton->interactable = currentSelectedShipIndex < std::ssize(listShipDetail()) - 1;

    ShowOffer(ship);
    // A purchase passes false, which leaves the standing preview alone and does not replay its
    // arrival.
    if (changeCharacter) ShowPreview(ship);
    PointToNextUnlock();
}

void ShipPanelController::ShowOffer(const Zorv_ShipDetail& ship) {
    // Ships unlock in list order: one is on offer when the ship before it is unlocked, and the
    // first has none before it. Exactly one of the three containers below is active for any ship.
    const bool isNextInLine =
        currentSelectedShipIndex == 0 || listShipDetail()[currentSelectedShipIndex - 1]->isUnLocked;
    upgradeContainer->SetActive(ship.isUnLocked);
    unlockContainer->SetActive(!ship.isUnLocked && isNextInLine);
    unlockPreviousChar->SetActive(!ship.isUnLocked && !isNextInLine);

    if (ship.isUnLocked) {
        kBulletPower.Show(ship, *bulletTrack);
        kAttackSpeed.Show(ship, *attackSpeedTrack);
        kSurvivorPower.Show(ship, *survivorPowerTrack);
    } else if (isNextInLine) {
        const int price = ship.myInfo()->unlockPriceInfo;
        txtUnlockPrice->text = std::to_string(price);
        NoticeBadgeController::SetBadgeOnPanel(*btnUnlock, Profile().diamond >= price);
    }
}

void ShipPanelController::ShowPreview(const Zorv_ShipDetail& ship) {
    DestroyPreview();
    // Made under currentShipBG and kept in currentShip, through which DestroyPreview removes it
    // before the next one is made.
    currentShip = &ship.myInfo()->objectTemplate.Make(currentShipBG);
    currentShip->Require<PcPlayerControler>().autoZRotation->SetEnabled(false);
    previewAnim->SetTrigger("Arrive");
}

void ShipPanelController::DestroyPreview() {
    // Can run twice between previews, once as the panel disappears and again from ShowPreview, so
    // an empty handle is normal here.
    if (currentShip) currentShip->DestroyNow();
}

void ShipPanelController::PointToNextUnlock() {
    // Both badges are cleared up front because the paths below may return or finish without
    // showing one.
    NoticeBadgeController::HideAllBadgeOnPanel(leftButton->Object());
    NoticeBadgeController::HideAllBadgeOnPanel(rightButton->Object());

    const auto& ships = listShipDetail();
    // Walks back from the end to the slot after the last unlocked ship. With four ships of which
    // the first two are unlocked, next goes 4, 3, 2 and stops there.
    int next = std::ssize(ships);
    while (next > 0 && !ships[next - 1]->isUnLocked) --next;
    // The first test covers a list with nothing left to unlock and must precede the second, since
    // ships[next] would then be past the end.
    if (next == std::ssize(ships) || Profile().diamond < ships[next]->myInfo()->unlockPriceInfo) return;

    // When the next unlock is the ship on screen, neither arrow is marked; ShowOffer puts the
    // badge on the unlock button.
    if (next < currentSelectedShipIndex) {
        NoticeBadgeController::ShowBadgeOnPanel(leftButton->Object(), leftBadgePosition, false);
    } else if (next > currentSelectedShipIndex) {
        NoticeBadgeController::ShowBadgeOnPanel(rightButton->Object(), rightBadgePosition, false);
    }
}

void ShipPanelController::OnButtonUnlockClicked() {
    Zorv_ShipDetail& ship = shipSelectedDetail();
    const PriceInfo price{PriceInfo::Currency::Diamond, ship.myInfo()->unlockPriceInfo};
    // The order matters: PayOrPrompt takes the payment, so a ship that is already unlocked must be
    // turned away before it.
    if (ship.isUnLocked || !HomeScreenController::Instance()->PayOrPrompt(price)) return;

    AudioManager::PlayConsumeDiamondSound();
    ship.Unlock();
    // ScrollBy skipped this while the ship was locked, so the selection is made here.
    Profile().shipData().selectedShip = currentSelectedShipIndex;
    AnnouncePurchase("Purchase Successful");
    ApplicationManager::LogEvent("vx_ship_unlock", {{"ship_id", ShipId(ship)}});
}

void ShipPanelController::OnButtonUpgradeClicked() { Upgrade(kBulletPower, *bulletTrack); }

void ShipPanelController::OnButtonUpgradeAttackSpeedClicked() { Upgrade(kAttackSpeed, *attackSpeedTrack); }

void ShipPanelController::OnButtonUpgradeSurvivorPowerClicked() { Upgrade(kSurvivorPower, *survivorPowerTrack); }

void ShipPanelController::Upgrade(const ShipTrack& track, UpgradeTrackView& view) {
    // The profile's current ship, not the one at currentSelectedShipIndex. Scrolling to an
    // unlocked ship and unlocking one both update selectedShip.
    Zorv_ShipDetail& ship = *Profile().shipData().currentShipDetail();
    const PriceInfo price{PriceInfo::Currency::Mineral, track.Price(ship)};
    // At the top level the price is 0, so the test for it has to come before the payment.
    if (track.IsMaxed(ship) || !HomeScreenController::Instance()->PayOrPrompt(price)) return;

    (ship.*track.raise)();
    UpgradeHighlight::PlayOn(*view.btnUpgrade);
    AudioManager::PlayConsumeGoldSound();
    AnnouncePurchase("Upgrade Successful");
    // Logged after the raise, so going from level 3 to 4 reports 4.
    ApplicationManager::LogEvent(track.event, {{"ship_id", ShipId(ship)}, {track.levelParameter, ship.*track.level}});
}

void ShipPanelController::AnnouncePurchase(const char* notice) {
    // Reads the record and the wallet afresh, so callers must have paid and changed the ship
    // already.
    UpdateShipDetail(false);
    HomeScreenController::Instance()->UpdatePlayerInfo();
    HomeScreenController::Instance()->ShowNotice(notice, Object(), noticePosition, true);
}
