// The ship screen: a carousel of the profile's ships, in which the next one is unlocked with diamonds and the selected
// one's three tracks are raised with gold. Browsing to an unlocked ship selects it. The guided tutorial works it too.
#pragma once

#include <memory>
#include <vector>

#include "ui/navigation/PanelController.h"

class Animator;
class Button;
class SwipeDetection;
class Text;
class UpgradeTrackView;
struct ShipTrack;
struct Zorv_ShipDetail;

class ShipPanelController : public PanelController {
    COMPONENT(ShipPanelController, PanelController)
public:
    void PanelWillAppear() override;
    void PanelDidDisappear() override;

    void UpdateShipDetail(bool changeCharacter);
    // Both wrap, as swipes do; the arrows are off at the ends.
    void ScrollToNextShip() { ScrollBy(1); }
    void ScrollToPreviousShip() { ScrollBy(-1); }
    void OnScrollFinish() { UpdateShipDetail(true); }

    void OnButtonLeftClicked() { ScrollToPreviousShip(); }
    void OnButtonRightClicked() { ScrollToNextShip(); }
    void OnButtonUnlockClicked();
    void OnButtonUpgradeClicked();
    void OnButtonUpgradeAttackSpeedClicked();
    void OnButtonUpgradeSurvivorPowerClicked();
    void OnButtonBackClicked();

    // The bullet power's.
    SceneObject& btnUpgrade() const;

    void OnWake() override;

    Handle<Button> leftButton, rightButton;
    Handle<SceneObject> btnUnlock;

private:
    static const std::vector<std::shared_ptr<Zorv_ShipDetail>>& listShipDetail();
    // The one that is shown.
    Zorv_ShipDetail& shipSelectedDetail() const { return *listShipDetail().at(currentSelectedShipIndex); }

    void ScrollBy(int step);
    void ShowOffer(const Zorv_ShipDetail& ship);
    void ShowPreview(const Zorv_ShipDetail& ship);
    void DestroyPreview();
    void PointToNextUnlock();
    void Upgrade(const ShipTrack& track, UpgradeTrackView& view);
    void AnnouncePurchase(const char* notice);

    Handle<SwipeDetection> swipeDetect;
    Handle<SceneObject> currentShipBG;  // Holds the preview.
    Handle<Animator> previewAnim;
    Handle<Text> txtShipName, txtAttackPower, txtAttackSpeed, txtDronePower, txtUnlockPrice;
    Handle<SceneObject> upgradeContainer, unlockContainer, unlockPreviousChar;
    Handle<UpgradeTrackView> bulletTrack, attackSpeedTrack, survivorPowerTrack;
    Handle<SceneObject> noSurvivors;  // In place of the last track, for a ship that has no level of it to buy.
    Vec2 leftBadgePosition{-97, 10};
    Vec2 rightBadgePosition{-2, 10};
    Vec3 noticePosition{0, 270, 0};

    Handle<SceneObject> currentShip;
    bool didLoaded = false;
    int currentSelectedShipIndex = 0;
};
